#pragma once

#include <string_view>

namespace wagtide::server {

// The page the game's connectivity check fetches: its first 80 characters carry the marker
// "schema.org/WebPage", as on the home pages of large public sites.
inline constexpr std::string_view kProbePage =
    "<!doctype html><html itemscope itemtype=\"https://schema.org/WebPage\" lang=\"en\">"
    "<head><meta charset=\"utf-8\"><title>Wagtide</title></head>"
    "<body><p>Wagtide content server</p></body></html>\n";

}  // namespace wagtide::server
