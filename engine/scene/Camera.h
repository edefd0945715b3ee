#pragma once

#include <memory>

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Affine2.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic 2D camera for world objects. It looks at its object's position (world units,
// x right, y down like the screen); orthographicSize is half the view height in world units.
// World sprites and world canvases are drawn through the main camera, under every screen canvas.
class Camera : public Component {
  public:
    float orthographicSize = 5.0f;
    Color background = Color::Hex(0x000000);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

    Vec2 Center() const;
    // Screen pixels per world unit for a screen of the given size.
    float PixelsPerUnit(Vec2 screenSize) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
    // For the current screen (Screen::Size()).
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Affine2 WorldToScreenMatrix(Vec2 screenSize) const;
    // Width and height of the view in world units.
    Vec2 ViewSize(Vec2 screenSize) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* Main();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
