#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds on a JSON text from outside the program, checked by one linear pass over the characters
// before the text is parsed, so that no parser, reader or destructor ever meets a nesting that
// would exhaust the stack or an object large enough to make loading crawl.
struct JsonLimits {
    // Bytes of the whole text.
    std::size_t maxBytes = 4u << 20;
    // Lists and objects open at once.
    std::size_t maxDepth = 64;
    // Members of one object or elements of one list.
    std::size_t maxMembers = 20000;
    // Values in the whole text (every member, element and the top value).
    std::size_t maxValues = 250000;
};

// What is wrong with the text's shape ("nested deeper than 64 levels at byte 812"), or nothing
// when it is within the limits. Syntax is not checked here beyond brackets outside of texts; the
// parser reports syntax errors.
std::optional<std::string> CheckJsonShape(std::string_view text, const JsonLimits& limits = {});

}  // namespace engine
