#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

// A celebration burst: `count` copies of a picture fly out in a ring from a point (root space),
// growing, turning and fading, and are gone after `seconds`. They live under `parent`; distance
// and size are in its units.
void PlayBurst(engine::SceneObject& parent, engine::Vec2 worldAt, const std::string& picture,
               int count = 12, float distance = 320.0f, float size = 90.0f, float seconds = 1.6f);

// The pop of a badge: a quick punch of its scale that settles back.
void PopBadge(engine::SceneObject& badge);

}  // namespace wagtide
