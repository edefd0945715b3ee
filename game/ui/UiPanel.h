#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"

namespace wagtide {

// The look of a rounded panel: colour, corner radius, soft shadow, outline (canvas units).
struct PanelLook {
    engine::Color color = Palette::kCard;
    float radius = 36.0f;
    float shadowBlur = 0.0f;
    engine::Vec2 shadowOffset{0.0f, 10.0f};
    engine::Color shadowColor = Palette::kShadow;
    float outlineWidth = 0.0f;
    engine::Color outlineColor = Palette::kOutline;

    static PanelLook Card();                     // white card floating on a soft shadow
    static PanelLook Inset();                    // recessed cream area inside a card
    static PanelLook Pill(engine::Color color);  // fully rounded, for counters and bars
    static PanelLook Flat(engine::Color color, float radius);
};

void ApplyPanelLook(engine::Image& image, const PanelLook& look);

// A panel of the given size placed at anchor/offset (see Place).
engine::Image* MakePanel(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size, const PanelLook& look);
// A panel filling its parent, with insets.
engine::Image* MakeFillPanel(engine::SceneObject* parent, std::string name, const PanelLook& look,
                             float inset = 0);

// A picture from the asset manifest that does not catch the pointer.
engine::Image* MakePicture(engine::SceneObject* parent, std::string name, std::string picture,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);

}  // namespace wagtide
