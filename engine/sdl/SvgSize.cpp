#include "engine/sdl/SvgSize.h"

#include <cmath>

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A number at the start of s (removed from s): sign, digits, fraction, exponent, as SVG writes
// them; nothing when s does not start with one. Read by hand, the same in every locale and
// standard library.
std::optional<double> TakeNumber(std::string_view& s) {
    std::size_t i = 0;
    double sign = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++] == '-' ? -1 : 1;
    double value = 0;
    bool digits = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, digits = true)
        value = value * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, digits = true, scale /= 10)
            value += (s[i] - '0') * scale;
    }
    if (!digits) return std::nullopt;
    if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        int exponentSign = 1;
        if (s[j] == '+' || s[j] == '-') exponentSign = s[j++] == '-' ? -1 : 1;
        int exponent = 0;
        bool exponentDigits = false;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9' && exponent < 400; ++j) {
            exponent = exponent * 10 + (s[j] - '0');
            exponentDigits = true;
        }
        if (exponentDigits) {
            value *= std::pow(10.0, exponentSign * exponent);
            i = j;
        }
    }
    s.remove_prefix(i);
    return sign * value;
}

// A length in pixels; nothing for relative units and values that are not above zero.
std::optional<double> AbsoluteLength(std::string_view text) {
    text = TrimSpaces(text);
    const auto number = TakeNumber(text);
    if (!number || *number <= 0) return std::nullopt;
    const std::string_view unit = TrimSpaces(text);
    struct Unit {
        std::string_view name;
        double pixels;
    };
    static constexpr Unit kUnits[] = {{"", 1.0},    {"px", 1.0},         {"pt", 96.0 / 72.0},
                                      {"pc", 16.0}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54},
                                      {"in", 96.0}};
    for (const Unit& u : kUnits)
        if (unit == u.name) return *number * u.pixels;
    return std::nullopt;
}

// "min-x min-y width height", separated by spaces and/or commas: {width, height} when both are
// above zero.
std::optional<Vec2> ViewBoxSize(std::string_view text) {
    double values[4] = {};
    for (double& value : values) {
        while (!text.empty() && (IsSpace(text.front()) || text.front() == ','))
            text.remove_prefix(1);
        const auto number = TakeNumber(text);
        if (!number) return std::nullopt;
        value = *number;
    }
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return Vec2{static_cast<float>(values[2]), static_cast<float>(values[3])};
}

// The attributes of the root <svg> element: the text between "<svg" and its closing '>';
// nothing when the first element is not an svg element.
std::optional<std::string_view> RootAttributes(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        std::string_view close;
        if (rest.starts_with("<!--"))
            close = "-->";
        else if (rest.starts_with("<?"))
            close = "?>";
        else if (rest.starts_with("<!"))
            close = ">";
        if (!close.empty()) {
            const std::size_t end = text.find(close, at + 2);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + close.size();
            continue;
        }
        if (!rest.starts_with("<svg") || rest.size() < 5) return std::nullopt;
        const char after = rest[4];
        if (!IsSpace(after) && after != '>' && after != '/') return std::nullopt;
        // Attribute values may hold '>' only inside quotes.
        char quote = 0;
        for (std::size_t i = 4; i < rest.size(); ++i) {
            const char c = rest[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return rest.substr(4, i - 4);
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view text) {
    const auto attributes = RootAttributes(text);
    if (!attributes) return std::nullopt;
    std::optional<double> width, height;
    std::optional<Vec2> viewBox;
    std::string_view s = *attributes;
    while (true) {
        while (!s.empty() && (IsSpace(s.front()) || s.front() == '/')) s.remove_prefix(1);
        if (s.empty()) break;
        std::size_t nameEnd = 0;
        while (nameEnd < s.size() && !IsSpace(s[nameEnd]) && s[nameEnd] != '=') ++nameEnd;
        const std::string_view name = s.substr(0, nameEnd);
        s.remove_prefix(nameEnd);
        s = TrimSpaces(s);
        if (s.empty() || s.front() != '=') continue;  // an attribute without a value
        s.remove_prefix(1);
        s = TrimSpaces(s);
        if (s.empty() || (s.front() != '"' && s.front() != '\'')) return std::nullopt;
        const std::size_t valueEnd = s.find(s.front(), 1);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        const std::string_view value = s.substr(1, valueEnd - 1);
        s.remove_prefix(valueEnd + 1);
        if (name == "width")
            width = AbsoluteLength(value);
        else if (name == "height")
            height = AbsoluteLength(value);
        else if (name == "viewBox")
            viewBox = ViewBoxSize(value);
    }
    if (!width && viewBox) width = viewBox->x;
    if (!height && viewBox) height = viewBox->y;
    if (!width || !height) return std::nullopt;
    return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace engine
