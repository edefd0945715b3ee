/*
 * Maps between world units and screen pixels for a camera centred on its object, and tracks which
 * cameras are enabled. OnEnable and OnDisable keep a shared list in enabling order, which Main()
 * searches. The conversions all go through PixelsPerUnit, so both axes share one scale.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Camera* Camera::Main() {
    for (Camera* c : Cameras()) {
        if (c->Object().CompareTag("MainCamera")) return c;
    }
    // A camera that is disabled and enabled again moves to the back of the list, so this fallback
    // can change.
    return Cameras().empty() ? nullptr : Cameras().front();
}

Vec2 Camera::Center() const {
    return Object().Position();
}

float Camera::PixelsPerUnit(Vec2 screen) const {
    // The floor keeps the division finite when the size is zero or negative.
    const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    // A 720 pixel high screen with size 5 shows 10 units, giving 72 pixels per unit.
    return screen.y / (2.0f * size);
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vec2 c = Center();
    return {(world.x - c.x) * ppu + screen.x * 0.5f, (world.y - c.y) * ppu + screen.y * 0.5f};
}

Vec2 Camera::ScreenToWorld(Vec2 p, Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vec2 c = Center();
    return {(p.x - screen.x * 0.5f) / ppu + c.x, (p.y - screen.y * 0.5f) / ppu + c.y};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreen(world, Screen::Size());
}
Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ScreenToWorld(screen, Screen::Size());
}

Affine2 Camera::WorldToScreenMatrix(Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vec2 c = Center();
    // WorldToScreen multiplied out: on a 1280 wide screen at 72 pixels per unit with centre x 2,
    // the offset is 640 - 144 = 496, so world x 3 lands on 712.
    return {ppu, 0, 0, ppu, screen.x * 0.5f - c.x * ppu, screen.y * 0.5f - c.y * ppu};
}

Vec2 Camera::ViewSize(Vec2 screen) const {
    const float h = 2.0f * orthographicSize;
    return {screen.y > 0 ? h * screen.x / screen.y : 0.0f, h};
}

}  // namespace engine
