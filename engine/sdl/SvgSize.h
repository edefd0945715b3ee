#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The size in pixels an SVG document declares on its root <svg> element, read from the text
// without drawing it: the width and height attributes (plain numbers or px; pt, pc, mm, cm and in
// at 96 pixels per inch), each missing or relative one (%, em, ex) taken from the viewBox.
// Nothing when the root declares no usable size, or the text has no <svg> root.
std::optional<Vec2> SvgDeclaredSize(std::string_view text);

}  // namespace engine
