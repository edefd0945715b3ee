#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wagtide {

// The JSON object in text written compact in one pass (no indentation, members in the order
// they come, texts as UTF-8 with invalid bytes replaced), or nothing with the reason in `problem`
// when the text is not a JSON object. Time and memory grow linearly with the text.
std::optional<std::string> CompactJsonObject(std::string_view text, std::string* problem = nullptr);

}  // namespace wagtide
