/*
 * Turns a PanelLook into images on new scene objects. The static makers return looks by value,
 * built on the struct's defaults, so a caller can adjust its copy before passing it on;
 * ApplyPanelLook then copies the fields into an image. The two panel makers differ only in how the
 * object is placed, and MakePicture sets a picture instead of a look.
 */
#include "game/ui/UiPanel.h"

#include "game/ui/UiLayoutHelpers.h"

namespace wagtide {

PanelLook PanelLook::Card() {
    PanelLook look;
    look.shadowBlur = 28;
    look.shadowOffset = {0, 12};
    return look;
}

PanelLook PanelLook::Inset() {
    PanelLook look;
    look.color = Palette::kCardInset;
    look.radius = 28;
    return look;
}

PanelLook PanelLook::Pill(engine::Color color) {
    PanelLook look;
    look.color = color;
    look.radius = 1000;  // clamped to half the height
    return look;
}

// The blur stays at its default 0; callers that want a shadow set one on the returned copy.
PanelLook PanelLook::Flat(engine::Color color, float radius) {
    PanelLook look;
    look.color = color;
    look.radius = radius;
    return look;
}

// Copies the whole look, so panel values set earlier are lost; adjust them afterwards, as
// MakeItemTile does.
void ApplyPanelLook(engine::Image& image, const PanelLook& look) {
    image.SetColor(look.color);
    image.panel.radius = look.radius;
    image.panel.shadowBlur = look.shadowBlur;
    image.panel.shadowOffset = look.shadowOffset;
    image.panel.shadowColor = look.shadowColor;
    image.panel.outlineWidth = look.outlineWidth;
    image.panel.outlineColor = look.outlineColor;
}

engine::Image* MakePanel(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size, const PanelLook& look) {
    engine::SceneObject* object = MakeChild(parent, std::move(name), anchor, offset, size);
    auto* image = object->AddComponent<engine::Image>();
    ApplyPanelLook(*image, look);
    return image;
}

engine::Image* MakeFillPanel(engine::SceneObject* parent, std::string name, const PanelLook& look,
                             float inset) {
    // One inset serves all four sides, so 6 makes the panel 12 narrower and 12 lower than its
    // parent.
    engine::SceneObject* object = MakeFill(parent, std::move(name), inset, inset, inset, inset);
    auto* image = object->AddComponent<engine::Image>();
    ApplyPanelLook(*image, look);
    return image;
}

engine::Image* MakePicture(engine::SceneObject* parent, std::string name, std::string picture,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    engine::SceneObject* object = MakeChild(parent, std::move(name), anchor, offset, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetPicture(std::move(picture));
    image->raycastTarget = false;
    return image;
}

}  // namespace wagtide
