#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace wagtide {

// A rounded bar whose coloured part is a filled image (its fill amount is the progress), for
// views that animate the fill amount themselves. Returns the filled image; the bar's root is
// its parent's child named `name`.
engine::Image* MakeFillBar(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size, engine::Color fillColour);

}  // namespace wagtide
