/*
 * Checks JSON values against the C++ type they are read into, and turns floating-point values into
 * JSON that can be read back. The ReadValue overloads test the JSON kind first and assign the
 * output only afterwards, so a failed read leaves the field untouched. Integers go through
 * ReadInteger and enumerations through ReadEnumValue; a mismatch ends in Fail, which throws with
 * the member path.
 */
#include "game/save/SaveJsonValues.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace wagtide::savejson {

void Fail(const std::string& where, std::string_view expected) {
    throw FormatError(where + ": expected " + std::string(expected));
}

std::int64_t ReadInteger(const Json& value, const std::string& where, std::int64_t min,
                         std::int64_t max) {
    // Must be tested before is_number_integer, which is also true for unsigned values. The callers
    // here pass a negative min, so only the upper bound matters in this branch.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= min && v <= max) return v;
    } else if (value.is_number_float()) {
        // A whole number written with a fraction part ("3.0") still fits an integer field.
        double d = value.get<double>();
        // For int the upper test is d < 2147483648.0, so 2147483647.0 passes. For 64 bits, max
        // already rounds up to 2^63 as a double and adding 1 changes nothing; the strict
        // comparison then keeps the cast from overflowing.
        if (std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(min) &&
            d < static_cast<double>(max) + 1.0)
            return static_cast<std::int64_t>(d);
    }
    Fail(where, "an integer in range");
}

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the match does not depend on the locale.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// Returns an index from 0 to count - 1, whether the value came as a name or a number. With count
// 3, 2 and 2.0 both give 2, while 3, -1 and 1.5 fail. A number inside quotes is compared with the
// names, not parsed.
int ReadEnumValue(const Json& value, const std::string& where, std::string_view type,
                  const std::string_view* names, int count) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (int i = 0; i < count; ++i)
            if (EqualsIgnoringCase(text, names[i])) return i;
    } else if (value.is_number()) {
        if (value.is_number_float()) {
            double d = value.get<double>();
            if (std::trunc(d) == d && d >= 0 && d < count) return static_cast<int>(d);
        } else if (value.is_number_unsigned() || value.get<std::int64_t>() >= 0) {
            auto v = value.get<std::uint64_t>();
            if (v < static_cast<std::uint64_t>(count)) return static_cast<int>(v);
        }
    }
    Fail(where, "a " + std::string(type) + " value");
}

void ReadValue(const Json& value, bool& out, const std::string& where) {
    if (!value.is_boolean()) Fail(where, "true or false");
    out = value.get<bool>();
}

void ReadValue(const Json& value, int& out, const std::string& where) {
    out = static_cast<int>(ReadInteger(value, where, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max()));
}

void ReadValue(const Json& value, std::int64_t& out, const std::string& where) {
    out = ReadInteger(value, where, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max());
}

void ReadValue(const Json& value, float& out, const std::string& where) {
    if (!value.is_number()) Fail(where, "a number");
    out = value.get<float>();
}

void ReadValue(const Json& value, double& out, const std::string& where) {
    if (!value.is_number()) Fail(where, "a number");
    out = value.get<double>();
}

void ReadValue(const Json& value, std::string& out, const std::string& where) {
    if (!value.is_string()) Fail(where, "a text");
    out = value.get<std::string>();
}

OrderedJson WriteFloat(float value) {
    // A JSON text cannot hold NaN or infinity; they would read back as null and break the save.
    if (!std::isfinite(value)) return 0.0;
    // The shortest digits that read back as the same float ("0.4", not "0.4000000059604645").
    char buffer[32];
    // For 0.4f the buffer holds "0.4", which is then parsed as the double 0.4. Widening the float
    // directly would carry its rounding error into the file.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Starts as the plain widened value, which stays in place if from_chars fails.
    double asDouble = value;
    std::from_chars(buffer, written.ptr, asDouble);
    return asDouble;
}

// No detour through digits is needed here, since a JSON number already holds a double.
OrderedJson WriteDouble(double value) {
    if (!std::isfinite(value)) return 0.0;
    return value;
}

}  // namespace wagtide::savejson
