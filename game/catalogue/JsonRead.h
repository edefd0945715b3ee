#pragma once

// Reading JSON into typed records with the content reading rules:
// - members are found by their exact JSON name; a missing member leaves the field as it is (the
//   record's default); members a record does not know are ignored;
// - integers must fit their field (32-bit unless the field is 64-bit), whole numbers only;
// - an enumeration is read from its number or from its member name in any letter case, unless
//   the reading context holds a converter for it, which then reads it instead;
// - JSON null reads as "absent" for texts, lists, records and optional fields, and fails for
//   numbers, booleans and enumerations.
// A value that does not fit fails the whole text with the path of the value, e.g.
// "mergeItems[4].item_spawn_items[0].item_id".
//
// A record is made readable by a free function found by argument-dependent lookup:
//     void ReadJson(JsonObjectReader& reader, MyRecord& record) {
//         reader.Read("my_field", record.MyField);
//     }
// and a whole text is read with ParseJsonRecord<MyRecord>(text, fileName).

#include "game/catalogue/Enums.h"
#include "game/catalogue/JsonConverter.h"
#include "game/catalogue/ParseResult.h"

#include "engine/core/JsonShape.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wagtide {

// Thrown inside one parse by the readers below; ParseJsonRecord turns it into a ContentError.
// Never escapes ParseJsonRecord.
class JsonReadError : public std::runtime_error {
  public:
    JsonReadError(std::string path, std::string problem);
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

  private:
    std::string path_;
    std::string problem_;
};

// Converters that replace the default reading of their type while a text is read.
struct JsonReadContext {
    std::vector<const JsonConverter*> converters;

    template <class E>
    const EnumConverter<E>* FindEnumConverter() const {
        for (const JsonConverter* converter : converters) {
            if (converter != nullptr && converter->CanConvert(typeid(E))) {
                return dynamic_cast<const EnumConverter<E>*>(converter);
            }
        }
        return nullptr;
    }
};

std::string MemberPath(std::string_view parent, std::string_view name);
std::string ElementPath(std::string_view parent, std::size_t index);
// "a string", "an array", ... for messages.
std::string JsonKindName(const nlohmann::json& value);
// The value as JSON text, shortened for messages.
std::string JsonValueText(const nlohmann::json& value);
// Case-insensitive comparison of ASCII names.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

[[noreturn]] void FailRead(std::string_view path, std::string problem);

// Integer of any width: whole numbers that fit the type.
std::int64_t ReadWholeNumber(const nlohmann::json& value, std::string_view path, std::int64_t min,
                             std::int64_t max, std::string_view typeName);

template <class T>
std::string_view IntegerTypeName() {
    if constexpr (sizeof(T) == 8) return "a 64-bit integer";
    if constexpr (sizeof(T) == 4) return "a 32-bit integer";
    if constexpr (sizeof(T) == 2) return "a 16-bit integer";
    return "an 8-bit integer";
}

bool ReadBool(const nlohmann::json& value, std::string_view path);
double ReadNumber(const nlohmann::json& value, std::string_view path);
float ReadFloat(const nlohmann::json& value, std::string_view path);
std::int32_t ReadInt32(const nlohmann::json& value, std::string_view path);
std::int64_t ReadInt64(const nlohmann::json& value, std::string_view path);
// JSON null reads as empty text.
std::string ReadString(const nlohmann::json& value, std::string_view path);

// Default enumeration reading: a number that is one of the values, or a member name in any
// letter case.
template <class E>
E ReadEnum(const nlohmann::json& value, std::string_view path) {
    const auto& table = EnumTraits<E>::table;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& [name, member] : table.members) {
            if (EqualsIgnoringCase(name, text)) return member;
        }
        FailRead(path, JsonValueText(value) + " is not a member of " + std::string(table.typeName));
    }
    if (value.is_number()) {
        const auto number =
            ReadWholeNumber(value, path, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max(), "a 32-bit integer");
        for (const auto& [name, member] : table.members) {
            if (static_cast<std::int64_t>(member) == number) return member;
        }
        FailRead(path,
                 std::to_string(number) + " is not a value of " + std::string(table.typeName));
    }
    FailRead(path, "expected " + std::string(table.typeName) + " as a number or a name, found " +
                       JsonKindName(value));
}

class JsonObjectReader;

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStdStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

// Reads one JSON value into `out` by its C++ type; records through their ReadJson function.
template <class T>
void ReadValue(const nlohmann::json& value, const std::string& path, T& out,
               const JsonReadContext& context);

// Reads the members of one JSON object into a record.
class JsonObjectReader {
  public:
    // Fails (JsonReadError) when value is not an object.
    JsonObjectReader(const nlohmann::json& value, std::string path, const JsonReadContext& context);

    const std::string& Path() const { return path_; }
    const JsonReadContext& Context() const { return context_; }
    const nlohmann::json& Object() const { return object_; }

    // The member, or nullptr when the object has none of that exact name.
    const nlohmann::json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Reads the member into field when present; leaves field alone when missing.
    template <class T>
    void Read(std::string_view name, T& field) const {
        if (const nlohmann::json* member = Find(name)) {
            ReadValue(*member, MemberPath(path_, name), field, context_);
        }
    }

  private:
    const nlohmann::json& object_;
    std::string path_;
    const JsonReadContext& context_;
};

template <class T>
void ReadValue(const nlohmann::json& value, const std::string& path, T& out,
               const JsonReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(value, path);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(std::is_signed_v<T>, "content integers are signed");
        out = static_cast<T>(ReadWholeNumber(value, path, std::numeric_limits<T>::min(),
                                             std::numeric_limits<T>::max(), IntegerTypeName<T>()));
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>) {
            out = ReadFloat(value, path);
        } else {
            out = static_cast<T>(ReadNumber(value, path));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadString(value, path);
    } else if constexpr (std::is_enum_v<T>) {
        if (const EnumConverter<T>* converter = context.template FindEnumConverter<T>()) {
            auto converted = converter->Read(value);
            if (!converted.ok) FailRead(path, converted.error);
            if (!converted.value) {
                FailRead(path,
                         "null is not a value of " + std::string(EnumTraits<T>::table.typeName));
            }
            out = *converted.value;
        } else {
            if (value.is_null()) {
                FailRead(path,
                         "null is not a value of " + std::string(EnumTraits<T>::table.typeName));
            }
            out = ReadEnum<T>(value, path);
        }
    } else if constexpr (IsStdOptional<T>::value) {
        using Inner = typename T::value_type;
        if (value.is_null()) {
            out.reset();
        } else if constexpr (std::is_enum_v<Inner>) {
            if (const EnumConverter<Inner>* converter =
                    context.template FindEnumConverter<Inner>()) {
                auto converted = converter->Read(value);
                if (!converted.ok) FailRead(path, converted.error);
                out = converted.value;
            } else {
                out = ReadEnum<Inner>(value, path);
            }
        } else {
            Inner inner{};
            ReadValue(value, path, inner, context);
            out = std::move(inner);
        }
    } else if constexpr (IsStdVector<T>::value) {
        if (value.is_null()) {
            out.clear();
            return;
        }
        if (!value.is_array()) FailRead(path, "expected a list, found " + JsonKindName(value));
        T list;
        list.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type element{};
            ReadValue(value[i], ElementPath(path, i), element, context);
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsStdStringMap<T>::value) {
        // An object whose member names are the keys.
        if (value.is_null()) {
            out.clear();
            return;
        }
        if (!value.is_object()) FailRead(path, "expected an object, found " + JsonKindName(value));
        T map;
        for (const auto& [key, member] : value.items()) {
            typename T::mapped_type element{};
            ReadValue(member, MemberPath(path, key), element, context);
            map.emplace(key, std::move(element));
        }
        out = std::move(map);
    } else {
        // A record: null leaves it at its defaults.
        if (value.is_null()) {
            out = T{};
            return;
        }
        T record{};
        JsonObjectReader reader(value, path, context);
        ReadJson(reader, record);
        out = std::move(record);
    }
}

// Bounds of a content file or manifest: generous multiples of the built-in set (its largest file
// has 172 KB, 5,400 values, 141 members in one list and 8 levels of nesting).
engine::JsonLimits ContentJsonLimits();

// Parses JSON text; a text outside the limits fails before it is parsed, a syntax error fails
// with its line and column.
ParseResult<nlohmann::json> ParseJsonText(std::string_view text, std::string_view fileName,
                                          const engine::JsonLimits& limits = ContentJsonLimits());

// Parses a whole text into a record; never throws.
template <class T>
ParseResult<T> ParseJsonRecord(std::string_view text, std::string_view fileName,
                               const JsonReadContext& context = {},
                               const engine::JsonLimits& limits = ContentJsonLimits()) {
    auto document = ParseJsonText(text, fileName, limits);
    if (!document.Ok()) return ParseResult<T>::Failure(document.Error());
    try {
        if (!document.Value().is_object()) {
            return ParseResult<T>::Failure(
                {std::string(fileName), "top level",
                 "expected a JSON object, found " + JsonKindName(document.Value())});
        }
        T record{};
        ReadValue(document.Value(), std::string(), record, context);
        return ParseResult<T>::Success(std::move(record));
    } catch (const JsonReadError& error) {
        return ParseResult<T>::Failure({std::string(fileName),
                                        error.Path().empty() ? "top level" : error.Path(),
                                        error.Problem()});
    } catch (const std::exception& error) {
        return ParseResult<T>::Failure({std::string(fileName), "top level", error.what()});
    }
}

}  // namespace wagtide
