#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wagtide {

// A small round notification badge: white-rimmed red circle with a count; hidden at zero, "99+"
// above 99.
struct BadgeView {
    engine::SceneObject* root = nullptr;
    engine::Image* circle = nullptr;
    engine::Label* label = nullptr;

    void SetCount(int count);
};

// Placed at the parent's top-right corner.
BadgeView MakeBadge(engine::SceneObject* parent, std::string name, int count, float diameter = 64);

}  // namespace wagtide
