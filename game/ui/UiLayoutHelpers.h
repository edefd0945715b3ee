#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace wagtide {

// Placement shorthands for builders, in the parent's units (canvas units under a canvas).
// Anchor and pivot are the same point of the parent and of the object: Place(o, {0.5f, 0},
// {0, 40}, size) puts o's top centre 40 units below its parent's top centre.
void Place(engine::SceneObject& object, engine::Vec2 anchor, engine::Vec2 offset,
           engine::Vec2 size);

// A new child placed as above.
engine::SceneObject* MakeChild(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size);

// A new child filling its parent, with insets.
engine::SceneObject* MakeFill(engine::SceneObject* parent, std::string name, float left = 0,
                              float top = 0, float right = 0, float bottom = 0);

}  // namespace wagtide
