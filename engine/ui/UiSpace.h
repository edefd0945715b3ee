#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Conversions between screen pixels and an object's own space. Objects under a screen canvas
// have screen pixels as root space; everything else (world objects, world canvases) has world
// units, reached through the main camera.
bool IsInScreenSpace(const SceneObject& object);
// A root-space point to screen pixels and back.
Vec2 RootToScreen(const SceneObject& object, Vec2 rootPoint);
Vec2 ScreenToRoot(const SceneObject& object, Vec2 screenPoint);
// A screen point in the object's local space (origin at its pivot).
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
// A screen movement in the object's local space (no translation).
Vec2 ScreenDeltaToLocal(const SceneObject& object, Vec2 screenDelta);
// The centre of the object's rectangle on screen.
Vec2 ScreenCenterOf(const SceneObject& object);

}  // namespace engine
