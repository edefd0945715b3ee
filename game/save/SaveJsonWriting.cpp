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

}  // namespace wagtide::savejson
