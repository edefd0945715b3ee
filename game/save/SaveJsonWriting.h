#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace wagtide::savejson {

// The save's writing rules for single values: enums as their numbers, absent texts and lists as
// null, floats with the shortest digits that read back to the same value. Records provide
// WriteValue(const Record&) overloads found by argument-dependent lookup.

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

}  // namespace wagtide::savejson
