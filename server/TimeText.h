#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace wagtide::server {

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string FormatHttpDate(std::time_t unixSeconds);
// The IMF-fixdate form above; nothing for any other text.
std::optional<std::time_t> ParseHttpDate(std::string_view text);

// "2026-01-31T12:00:00.250Z"
std::string FormatIsoUtc(std::int64_t unixMs);
// A moment given on the command line: Unix seconds ("1767225600"), a UTC date ("2026-01-31")
// or a UTC date and time ("2026-01-31T12:00:00Z", seconds optional). Unix milliseconds.
std::optional<std::int64_t> ParseMoment(std::string_view text);

}  // namespace wagtide::server
