/*
 * Gives the report tests two things: a reader that walks through markup once from left to right,
 * and a number writer for comparing JSON figures with chart attributes. The reader keeps the names
 * of open tags on a stack and stops at the first problem. It then still returns the elements read
 * so far, so a caller has to look at the error text before using the list.
 */
#pragma once

// A small well-formedness check for the report's SVG files: tags balance, attributes are
// quoted, entities are known; the elements come back in document order with their attributes.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wagtide::testing {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

inline std::vector<XmlElement> ParseXmlElements(const std::string& text, std::string& error) {
    std::vector<XmlElement> elements;
    std::vector<std::string> open;
    std::size_t i = 0;
    // The position comes from i, which stays on the opening bracket while j and k move through a
    // tag; an error inside a tag is therefore reported at the tag's start.
    const auto fail = [&](const std::string& why) {
        error = why + " at " + std::to_string(i);
        return elements;
    };
    const auto isName = [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
    };
    while (i < text.size()) {
        if (text[i] == '&') {
            const std::size_t end = text.find(';', i);
            if (end == std::string::npos) return fail("unterminated entity");
            const std::string entity = text.substr(i + 1, end - i - 1);
            if (entity != "amp" && entity != "lt" && entity != "gt" && entity != "quot" &&
                entity != "apos" && entity.rfind("#", 0) != 0)
                return fail("unknown entity &" + entity + ";");
            i = end + 1;
            continue;
        }
        if (text[i] != '<') {
            ++i;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            const std::size_t end = text.find('>', i);
            if (end == std::string::npos) return fail("unterminated declaration");
            i = end + 1;
            continue;
        }
        if (text.compare(i, 2, "</") == 0) {
            std::size_t j = i + 2;
            while (j < text.size() && isName(text[j])) ++j;
            const std::string name = text.substr(i + 2, j - i - 2);
            if (j >= text.size() || text[j] != '>') return fail("bad closing tag");
            // The test for an empty stack comes first, since back() must not be called on an empty
            // vector.
            if (open.empty() || open.back() != name) return fail("mismatched </" + name + ">");
            open.pop_back();
            i = j + 1;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() && isName(text[j])) ++j;
        XmlElement element;
        element.name = text.substr(i + 1, j - i - 1);
        if (element.name.empty()) return fail("empty tag name");
        bool selfClosing = false;
        // Each turn skips white space, then either ends the tag or takes one name="value" pair.
        for (;;) {
            while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
            if (j >= text.size()) return fail("unterminated tag");
            if (text[j] == '>') {
                ++j;
                break;
            }
            if (text.compare(j, 2, "/>") == 0) {
                selfClosing = true;
                j += 2;
                break;
            }
            std::size_t k = j;
            while (k < text.size() && isName(text[k])) ++k;
            const std::string attribute = text.substr(j, k - j);
            // The length is tested before the two characters after the name are read.
            if (attribute.empty() || k + 1 >= text.size() || text[k] != '=' || text[k + 1] != '"')
                return fail("unquoted or bad attribute");
            const std::size_t close = text.find('"', k + 2);
            if (close == std::string::npos) return fail("unterminated attribute");
            // The value lies between the quotes: in x="1" with x at 0, k is 1 and close is 4,
            // which leaves 4 - 1 - 2 = 1 character. It is kept as written, with entities
            // undecoded.
            element.attributes[attribute] = text.substr(k + 2, close - k - 2);
            j = close + 1;
        }
        // A self-closing tag has no closing tag to take it off the stack again.
        if (!selfClosing) open.push_back(element.name);
        elements.push_back(std::move(element));
        i = j;
    }
    if (!open.empty()) return fail("unclosed <" + open.back() + ">");
    error.clear();
    return elements;
}

// A JSON number written the way the charts write it: the shortest text that reads back equal.
inline std::string Number(const nlohmann::json& value) {
    // A null value throws here, so a point without a median can't slip through as zero.
    const double v = value.get<double>();
    char buffer[40];
    // 12.3 is tried as 1e+01 and 12 before 12.3 reads back equal, while 10 is done at once as
    // 1e+01. Seventeen digits are enough for a double, so the last try fits at the latest.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
        if (std::strtod(buffer, nullptr) == v) break;
    }
    return buffer;
}

}  // namespace wagtide::testing
