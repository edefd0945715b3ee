/*
 * Converts points and movements between screen pixels, root space and local space. The conversions
 * rest on IsInScreenSpace, which decides whether root space already is pixels or the main camera
 * has to convert; without a camera, points pass between the two unchanged.
 */
#include "engine/ui/UiSpace.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool IsInScreenSpace(const SceneObject& object) {
    // A nested canvas that is not drawn separately belongs to the one above it, so the search
    // climbs until a separately drawn canvas settles the mode.
    for (const Canvas* c = Canvas::Of(object); c;) {
        if (c->IsDrawnSeparately()) return c->renderMode == CanvasRenderMode::ScreenSpace;
        const SceneObject* parent = c->Object().Parent();
        c = parent ? Canvas::Of(*parent) : nullptr;
    }
    return false;
}

Vec2 RootToScreen(const SceneObject& object, Vec2 p) {
    if (IsInScreenSpace(object)) return p;
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(p) : p;
}

Vec2 ScreenToRoot(const SceneObject& object, Vec2 p) {
    if (IsInScreenSpace(object)) return p;
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(p) : p;
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.LocalToWorld().Inverse().Apply(ScreenToRoot(object, screenPoint));
}

Vec2 ScreenDeltaToLocal(const SceneObject& object, Vec2 delta) {
    // Converting both ends and subtracting cancels the camera's position and leaves its scale.
    const Vec2 a = ScreenToRoot(object, {0, 0});
    const Vec2 b = ScreenToRoot(object, delta);
    return object.LocalToWorld().Inverse().ApplyVector(b - a);
}

Vec2 ScreenCenterOf(const SceneObject& object) {
    return RootToScreen(object, object.WorldCenter());
}

}  // namespace engine
