#include "game/ui/FillBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {
namespace {

constexpr float kInset = 6.0f;

}  // namespace

engine::Image* MakeFillBar(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size, engine::Color fillColour) {
    PanelLook trackLook = PanelLook::Pill(Palette::kTrack);
    trackLook.outlineWidth = 3;
    trackLook.outlineColor = Palette::kCard;
    trackLook.shadowBlur = 12;
    trackLook.shadowOffset = {0, 4};
    engine::Image* track = MakePanel(parent, std::move(name), anchor, offset, size, trackLook);
    track->raycastTarget = false;

    engine::Image* fill =
        MakeFillPanel(&track->Object(), "Fill", PanelLook::Pill(fillColour), kInset);
    fill->raycastTarget = false;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);

    const float innerHeight = size.y - 2 * kInset;
    engine::Image* gloss =
        MakePanel(&track->Object(), "Gloss", {0.5f, 0.0f}, {0, kInset + innerHeight * 0.14f},
                  {size.x - 2 * kInset - innerHeight, innerHeight * 0.28f},
                  PanelLook::Pill(engine::Color{1, 1, 1, 0.35f}));
    gloss->raycastTarget = false;
    return fill;
}

}  // namespace wagtide
