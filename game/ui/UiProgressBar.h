#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wagtide {

// A rounded bar: a soft track, a coloured fill with a glossy top that grows from the left (never
// narrower than a circle, so its ends stay round), and a label centred on it.
struct ProgressBarView {
    engine::SceneObject* root = nullptr;
    engine::Image* track = nullptr;
    engine::Image* fill = nullptr;
    engine::Label* label = nullptr;

    // 0..1; values outside are held at the ends.
    void SetProgress(float fraction);
    float Progress() const { return progress; }
    void SetText(std::string_view text);

    float progress = 0.0f;
};

ProgressBarView MakeProgressBar(engine::SceneObject* parent, std::string name, engine::Vec2 size,
                                engine::Color fillColour, float progress = 0.0f);

}  // namespace wagtide
