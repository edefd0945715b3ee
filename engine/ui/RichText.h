#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Splits text with the small markup subset <b>…</b>, <color=#RRGGBB>…</color> (also #RRGGBBAA)
// and <size=N>…</size> into styled runs. Run texts are views into `text`. A tag that is not one
// of these, or is malformed, stays as plain text. Size is relative to baseFontSize.
void ParseRichText(std::string_view text, Color baseColor, bool baseBold, float baseFontSize,
                   std::vector<TextRun>& out);

// The text without markup (what a typing animation counts as visible characters).
std::string StripRichText(std::string_view text);

}  // namespace engine
