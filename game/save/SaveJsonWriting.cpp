#include "game/save/SaveJsonWriting.h"

#include <charconv>
#include <cmath>

namespace wagtide::savejson {

OrderedJson WriteFloat(float value) {
    // A JSON text cannot hold NaN or infinity; they would be written as null, which no longer
    // fits the field, and the save could not be read back.
    if (!std::isfinite(value)) return 0.0;
    // The shortest digits that read back as the same float ("0.4", not "0.4000000059604645").
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double asDouble = value;
    std::from_chars(buffer, written.ptr, asDouble);
    return asDouble;
}

OrderedJson WriteDouble(double value) {
    if (!std::isfinite(value)) return 0.0;
    return value;
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0.0;
    // The JSON library's own number format, so that both writers give the same bytes.
    char buffer[64];
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void AppendFloat(std::string& out, float value) {
    AppendDouble(out, WriteFloat(value).get<double>());
}

void AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

void AppendString(std::string& out, std::string_view value) {
    // Printable ASCII without quotes or backslashes goes as it is; anything else (escapes,
    // UTF-8, bytes to replace) is rare in a save and goes through the JSON library's own rules.
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            out += OrderedJson(std::string(value))
                       .dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out.append(value);
    out += '"';
}

}  // namespace wagtide::savejson
