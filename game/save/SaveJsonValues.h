/*
 * Maps single values, lists and optional fields between C++ and JSON by overload, so a record can
 * handle its members uniformly. ReadMember looks a member up, extends the path and calls the
 * ReadValue overload for the field's type; lists and optionals call ReadValue again for their
 * content. Errors travel as FormatError through all these levels. WriteValue mirrors this and
 * returns ordered JSON, which keeps members in insertion order.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/save/SaveEnumNames.h"

namespace wagtide::savejson {

// The save's reading and writing rules for single values. Reading throws FormatError, naming
// the member path, when a value does not fit its field; the record parser turns that into a
// failed parse.

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Being noreturn lets functions with a result, such as ReadInteger, end in this call without a
// return statement.
[[noreturn]] void Fail(const std::string& where, std::string_view expected);

std::int64_t ReadInteger(const Json& value, const std::string& where, std::int64_t min,
                         std::int64_t max);
int ReadEnumValue(const Json& value, const std::string& where, std::string_view type,
                  const std::string_view* names, int count);

void ReadValue(const Json& value, bool& out, const std::string& where);
void ReadValue(const Json& value, int& out, const std::string& where);
void ReadValue(const Json& value, std::int64_t& out, const std::string& where);
void ReadValue(const Json& value, float& out, const std::string& where);
void ReadValue(const Json& value, double& out, const std::string& where);
void ReadValue(const Json& value, std::string& out, const std::string& where);

template <typename E>
    requires std::is_enum_v<E>
void ReadValue(const Json& value, E& out, const std::string& where) {
    using Names = SaveEnumNames<E>;
    // The cast relies on the enumerators being numbered from 0 without gaps, as the reader returns
    // a table index.
    out = static_cast<E>(ReadEnumValue(value, where, Names::kType, Names::kNames.data(),
                                       static_cast<int>(Names::kNames.size())));
}

// Records provide ReadValue(const Json&, Record&, where) overloads found by lookup at the
// point of instantiation.
template <typename T>
void ReadValue(const Json& value, std::vector<T>& out, const std::string& where) {
    if (!value.is_array()) Fail(where, "a list");
    // Filled separately and moved into out at the end, so an entry that throws leaves the old list
    // whole.
    std::vector<T> result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        // The index goes into the path: a bad third entry of "days" is reported as "days[2]".
        ReadValue(value[i], item, where + "[" + std::to_string(i) + "]");
        if constexpr (std::is_same_v<T, bool>) {
            result.push_back(item);
        } else {
            result.push_back(std::move(item));
        }
    }
    out = std::move(result);
}

// null means absent.
template <typename T>
void ReadValue(const Json& value, std::optional<T>& out, const std::string& where) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    // Reads into a fresh T instead of the current content, so members missing from a stored record
    // do not keep values from an earlier one.
    T item{};
    ReadValue(value, item, where);
    out = std::move(item);
}

// A missing member leaves the field as it is.
template <typename T>
void ReadMember(const Json& object, const char* name, T& field, const std::string& where) {
    // On a value that is not an object, find returns end() and the member would pass as missing.
    // RequireObject therefore has to come first.
    auto it = object.find(name);
    if (it == object.end()) return;
    // At the top level the path is just "name"; inside "player" it becomes "player.name".
    ReadValue(*it, field, where.empty() ? std::string(name) : where + "." + name);
}

inline void RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) Fail(where.empty() ? std::string("the save") : where, "an object");
}

// Writing.
OrderedJson WriteFloat(float value);
OrderedJson WriteDouble(double value);

inline OrderedJson WriteValue(bool value) { return value; }
inline OrderedJson WriteValue(int value) { return value; }
inline OrderedJson WriteValue(std::int64_t value) { return value; }
inline OrderedJson WriteValue(float value) { return WriteFloat(value); }
inline OrderedJson WriteValue(double value) { return WriteDouble(value); }
inline OrderedJson WriteValue(const std::string& value) { return value; }

template <typename E>
    requires std::is_enum_v<E>
OrderedJson WriteValue(E value) {
    // Enumerations are stored by number, so renaming an enumerator keeps saves valid but
    // renumbering does not.
    return static_cast<int>(value);
}

template <typename T>
OrderedJson WriteValue(const std::vector<T>& list) {
    OrderedJson array = OrderedJson::array();
    for (const auto& item : list) {
        if constexpr (std::is_same_v<T, bool>) {
            // An element of std::vector<bool> may be a proxy object; the cast makes it a plain
            // bool.
            array.push_back(static_cast<bool>(item));
        } else {
            array.push_back(WriteValue(item));
        }
    }
    return array;
}

// Has to stay below the list overload. For an optional list of std::int64_t, argument-dependent
// lookup reaches only std, so the call finds just the overloads declared earlier. The null written
// for an absent value is read back as absent.
template <typename T>
OrderedJson WriteValue(const std::optional<T>& value) {
    if (!value) return nullptr;
    return WriteValue(*value);
}

}  // namespace wagtide::savejson
