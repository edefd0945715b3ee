#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace wagtide {

// Turns touches (or the mouse on a desktop) into taps, swipes and pinches: a one-finger drag
// pans the map camera, a pinch or the mouse wheel zooms it around the point under the fingers,
// and the view is kept inside the bounds. Touches that begin over the screen's UI are left to
// the UI. The gestures are raised for anyone who listens.
class CameraMovement : public engine::Component {
  public:
    float maxDistanceForTap = 40.0f;  // screen pixels
    float maxDurationForTap = 0.4f;   // seconds
    bool useMouse = true;
    float mouseScrollSpeed = 2.0f;
    bool controlCamera = true;
    engine::Camera* cam = nullptr;
    bool ignoreUI = false;
    bool useBounds = false;
    float boundMinX = -150, boundMaxX = 150, boundMinY = -150, boundMaxY = 150;
    float minZoomSize = 5, maxZoomSize = 10;
    // Screen pixels at the top and the bottom that the screen's own bars cover (x top, y
    // bottom). The view may pass the bounds by as much under them, so the part of the map
    // shown between the bars reaches the map's edges and nothing on the map hides under a bar.
    std::function<engine::Vec2()> coveredBands;

    engine::Vec2 touch0StartPosition, touch0LastPosition;
    float touch0StartTime = 0.0f;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;

    std::vector<std::function<void(engine::Vec2)>> onStartTouch, onEndTouch, onTap, onSwipe;
    std::vector<std::function<void(float, float)>> onPinch;

    // Whether the pointer is over the screen's UI; replaceable for tests.
    std::function<bool(engine::Vec2)> pointerOverUi;

    bool isTouching() const { return touching_; }
    engine::Vec2 touchPosition() const { return touch0LastPosition; }
    bool IsPointerOverUIObject(engine::Vec2 position) const;
    // Stops camera moves for the current touch.
    void CancelCamera() { cameraControlEnabled = false; }

    // The camera position nearest to `target` that keeps the view inside the bounds.
    engine::Vec2 ClampedPosition(engine::Vec2 target) const;
    // The steps of a frame, public for tests.
    void HandleInput(float deltaSeconds);
    void ApplyBounds();
    void Swipe(engine::Vec2 delta);
    void Tap(engine::Vec2 position);
    void Pinch(engine::Vec2 centre, float oldDistance, float newDistance);

  protected:
    void OnFirstEnable() override;
    void Update(float deltaSeconds) override;

  private:
    engine::Camera* Cam() const;
    void MouseRoutine();
    void TouchRoutine();
    engine::Vec2 HalfExtents() const;
    // The covered bands in world units.
    engine::Vec2 CoveredBandsInWorld() const;

    bool touching_ = false;
    float now_ = 0.0f;
};

// An empty marker component of the map camera's object.
class CameraManager : public engine::Component {};

}  // namespace wagtide
