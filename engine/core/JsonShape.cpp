#include "engine/core/JsonShape.h"

#include <vector>

namespace engine {

std::optional<std::string> CheckJsonShape(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return "the text has " + std::to_string(text.size()) + " bytes, more than " +
               std::to_string(limits.maxBytes);
    }
    // Members counted so far in each open list or object (0 while it is still empty).
    std::vector<std::size_t> members;
    members.reserve(limits.maxDepth + 1);
    std::size_t values = 0;
    bool inText = false;
    bool expectValue = true;  // the next non-blank character starts a value
    const auto at = [](std::size_t i) { return " at byte " + std::to_string(i); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (expectValue && c != ']' && c != '}') {
            // A value starts: count it as a member of the list or object it is in.
            if (++values > limits.maxValues) {
                return "the text has more than " + std::to_string(limits.maxValues) + " values" +
                       at(i);
            }
            if (!members.empty() && ++members.back() > limits.maxMembers) {
                return "a list or object has more than " + std::to_string(limits.maxMembers) +
                       " members" + at(i);
            }
            expectValue = false;
        }
        switch (c) {
            case '"':
                inText = true;
                break;
            case '[':
            case '{':
                if (members.size() >= limits.maxDepth) {
                    return "nested deeper than " + std::to_string(limits.maxDepth) + " levels" +
                           at(i);
                }
                members.push_back(0);
                expectValue = true;
                break;
            case ']':
            case '}':
                if (!members.empty()) members.pop_back();
                expectValue = false;
                break;
            case ',':
                expectValue = true;
                break;
            case ':':
                // The member's value follows its name; the name already counted the member.
                if (!members.empty() && members.back() > 0) --members.back();
                if (values > 0) --values;
                expectValue = true;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace engine
