#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wagtide::savejson {

// The save's writing rules for single values: enums as their numbers, absent texts and lists as
// null, floats with the shortest digits that read back to the same value. Records provide
// WriteValue(const Record&) and AppendValue(std::string&, const Record&) overloads found by
// argument-dependent lookup.
//
// Two writers follow the same rules: WriteValue builds a JSON document, AppendValue writes the
// compact text straight into a string, byte for byte what the document's compact dump gives.

using OrderedJson = nlohmann::ordered_json;

OrderedJson WriteFloat(float value);
OrderedJson WriteDouble(double value);

inline OrderedJson WriteValue(bool value) {
    return value;
}
inline OrderedJson WriteValue(std::int32_t value) {
    return value;
}
inline OrderedJson WriteValue(std::int64_t value) {
    return value;
}
inline OrderedJson WriteValue(float value) {
    return WriteFloat(value);
}
inline OrderedJson WriteValue(double value) {
    return WriteDouble(value);
}
inline OrderedJson WriteValue(const std::string& value) {
    return value;
}

template <typename E>
requires std::is_enum_v<E> OrderedJson WriteValue(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <typename T>
OrderedJson WriteValue(const std::vector<T>& list) {
    OrderedJson array = OrderedJson::array();
    for (const auto& item : list) {
        if constexpr (std::is_same_v<T, bool>) {
            array.push_back(static_cast<bool>(item));
        } else {
            array.push_back(WriteValue(item));
        }
    }
    return array;
}

template <typename T>
OrderedJson WriteValue(const std::optional<T>& value) {
    if (!value) return nullptr;
    return WriteValue(*value);
}

// --- The direct writer ---

void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
void AppendInteger(std::string& out, std::int64_t value);
// A JSON string: quotes, escapes, invalid UTF-8 replaced by U+FFFD.
void AppendString(std::string& out, std::string_view value);

inline void AppendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}
inline void AppendValue(std::string& out, std::int32_t value) {
    AppendInteger(out, value);
}
inline void AppendValue(std::string& out, std::int64_t value) {
    AppendInteger(out, value);
}
inline void AppendValue(std::string& out, float value) {
    AppendFloat(out, value);
}
inline void AppendValue(std::string& out, double value) {
    AppendDouble(out, value);
}
inline void AppendValue(std::string& out, const std::string& value) {
    AppendString(out, value);
}

template <typename E>
requires std::is_enum_v<E>
void AppendValue(std::string& out, E value) {
    AppendInteger(out, static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

template <typename T>
void AppendValue(std::string& out, const std::vector<T>& list) {
    out += '[';
    bool first = true;
    for (const auto& item : list) {
        if (!first) out += ',';
        first = false;
        if constexpr (std::is_same_v<T, bool>) {
            AppendValue(out, static_cast<bool>(item));
        } else {
            AppendValue(out, item);
        }
    }
    out += ']';
}

template <typename T>
void AppendValue(std::string& out, const std::optional<T>& value) {
    if (!value) {
        out += "null";
        return;
    }
    AppendValue(out, *value);
}

}  // namespace wagtide::savejson
