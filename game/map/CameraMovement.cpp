#include "game/map/CameraMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace wagtide {
namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

// Looked up on each call, so a change of main camera is picked up when cam is unset. The result
// can be null and callers check for it.
engine::Camera* CameraMovement::Cam() const {
    return cam ? cam : engine::Camera::Main();
}

void CameraMovement::OnFirstEnable() {
#if defined(__ANDROID__) || defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    canUseMouse = false;
#else
    canUseMouse = engine::Input().MousePresent();
#endif
}

// Only the topmost hit counts, and only if its canvas is in screen space: a hit on any other
// canvas does not block map gestures. A pointerOverUi function, when set, replaces the whole test.
bool CameraMovement::IsPointerOverUIObject(engine::Vec2 position) const {
    if (pointerOverUi) return pointerOverUi(position);
    engine::UiRaycaster raycaster;
    engine::SceneObject* top = raycaster.RaycastTop(position);
    if (!top) return false;
    engine::Canvas* canvas = engine::Canvas::Of(*top);
    return canvas && canvas->renderMode == engine::CanvasRenderMode::ScreenSpace;
}

void CameraMovement::Update(float deltaSeconds) {
    HandleInput(deltaSeconds);
    ApplyBounds();
}

void CameraMovement::HandleInput(float deltaSeconds) {
    now_ += deltaSeconds;
    // Two fingers always pinch, also on a desktop with a touch screen.
    if (engine::Input().TouchCount() >= 2 || !(useMouse && canUseMouse))
        TouchRoutine();
    else
        MouseRoutine();
}

void CameraMovement::MouseRoutine() {
    const engine::InputState& input = engine::Input();
    const engine::Vec2 pointer = input.MousePosition();
    // A press over the UI leaves touching_ false, so the drag and release that follow are ignored
    // even if the pointer moves off the UI.
    if (input.MouseButtonPressedThisFrame() && (ignoreUI || !IsPointerOverUIObject(pointer))) {
        touch0StartPosition = touch0LastPosition = pointer;
        touch0StartTime = now_;
        touching_ = true;
        for (auto& f : onStartTouch) f(pointer);
    } else if (input.MouseButtonHeld() && touching_) {
        const engine::Vec2 delta = pointer - touch0LastPosition;
        touch0LastPosition = pointer;
        if (delta.x != 0 || delta.y != 0) Swipe(delta);
    }
    // Kept apart from the chain above so that a press and release within one frame still count as
    // a tap.
    if (input.MouseButtonReleasedThisFrame() && touching_) {
        const engine::Vec2 delta = pointer - touch0LastPosition;
        touch0LastPosition = pointer;
        if (delta.x != 0 || delta.y != 0) Swipe(delta);
        // Only the start and end points are compared, not the path between them. With the
        // defaults, a release after 0.3 s and 30 pixels away is a tap, although its small movement
        // has already been passed on as a swipe.
        if (now_ - touch0StartTime <= maxDurationForTap &&
            Distance(pointer, touch0StartPosition) <= maxDistanceForTap)
            Tap(pointer);
        for (auto& f : onEndTouch) f(pointer);
        touching_ = false;
        cameraControlEnabled = true;
    }
    if (!input.MouseButtonHeld() && !touching_) cameraControlEnabled = true;
    const float wheel = input.MouseScrollDelta().y;
    if (wheel != 0 && (ignoreUI || !IsPointerOverUIObject(pointer))) {
        // Each wheel step is one pinch step; trackpads send fractions of a step.
        const float factor = std::pow(mouseScrollSpeed, std::fabs(wheel));
        // With a speed of 2, one step up calls Pinch with 1 and 2, which halves the camera size
        // from 10 to 5; one step down doubles it. Half a step gives a factor of about 1.41.
        Pinch(pointer, 1.0f, wheel > 0 ? factor : 1.0f / factor);
    }
}

void CameraMovement::TouchRoutine() {
    const engine::InputState& input = engine::Input();
    const int count = input.TouchCount();
    if (count == 2) {
        const engine::Touch& a = input.GetTouch(0);
        const engine::Touch& b = input.GetTouch(1);
        const auto ended = [](const engine::Touch& t) {
            return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        };
        // The frame in which a finger lifts is skipped, so its last position does not change the
        // zoom.
        if (ended(a) || ended(b)) return;
        touching_ = true;
        // A pinch is never a tap: the second finger ends any tap of the first.
        touch0StartTime = -1e9f;
        // Subtracting each finger's delta gives the distance in the previous frame. Fingers now
        // 200 pixels apart that each moved 10 outwards were 180 apart, so a size of 10 becomes 10
        // * 180 / 200 = 9.
        const float oldDistance = Distance(a.position - a.delta, b.position - b.delta);
        const float newDistance = Distance(a.position, b.position);
        if (oldDistance != newDistance && oldDistance > 0 && newDistance > 0)
            Pinch((a.position + b.position) * 0.5f, oldDistance, newDistance);
        touch0LastPosition = a.position;
        return;
    }
    if (count == 1) {
        const engine::Touch& t = input.GetTouch(0);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                if (!ignoreUI && IsPointerOverUIObject(t.position)) return;
                touch0StartPosition = touch0LastPosition = t.position;
                touch0StartTime = now_;
                touching_ = true;
                for (auto& f : onStartTouch) f(t.position);
                return;
            case engine::TouchPhase::Moved:
                touch0LastPosition = t.position;
                // Uses the touch's own delta and not the stored last position, so the camera does
                // not jump when one finger is left after a pinch.
                if ((t.delta.x != 0 || t.delta.y != 0) && touching_) Swipe(t.delta);
                return;
            case engine::TouchPhase::Stationary:
            case engine::TouchPhase::Canceled:
                return;
            case engine::TouchPhase::Ended:
                if (touching_ && (t.delta.x != 0 || t.delta.y != 0)) Swipe(t.delta);
                if (now_ - touch0StartTime <= maxDurationForTap &&
                    Distance(t.position, touch0StartPosition) <= maxDistanceForTap && touching_)
                    Tap(t.position);
                for (auto& f : onEndTouch) f(t.position);
                touching_ = false;
                cameraControlEnabled = true;
                return;
        }
        return;
    }
    // Reached with no touches or with more than two. A touch that vanished without an Ended phase,
    // such as a cancelled one, is closed here at its last known position.
    if (touching_) {
        for (auto& f : onEndTouch) f(touch0LastPosition);
        touching_ = false;
    }
    cameraControlEnabled = true;
}

void CameraMovement::Swipe(engine::Vec2 delta) {
    for (auto& f : onSwipe) f(delta);
    engine::Camera* camera = Cam();
    if (!controlCamera || !cameraControlEnabled || !camera) return;
    // Taking the difference of two converted points cancels the camera's own position and leaves a
    // pure world offset. It is subtracted below so that the map follows the finger: a drag to the
    // right moves the camera left.
    const engine::Vec2 worldDelta =
        camera->ScreenToWorld(delta) - camera->ScreenToWorld(engine::Vec2{0, 0});
    engine::SceneObject& object = camera->Object();
    object.SetPosition(object.Position() - worldDelta);
}

void CameraMovement::Tap(engine::Vec2 position) {
    if (onTap.empty()) return;
    // The start of the touch was tested earlier; this tests the release point, which may have slid
    // onto the UI.
    if (!ignoreUI && IsPointerOverUIObject(position)) return;
    for (auto& f : onTap) f(position);
}

void CameraMovement::Pinch(engine::Vec2 centre, float oldDistance, float newDistance) {
    for (auto& f : onPinch) f(oldDistance, newDistance);
    engine::Camera* camera = Cam();
    if (!controlCamera || !cameraControlEnabled || !camera || newDistance <= 0) return;
    const engine::Vec2 w0 = camera->ScreenToWorld(centre);
    float size = std::max(camera->orthographicSize * oldDistance / newDistance, 0.1f);
    if (size > maxZoomSize) size = maxZoomSize;
    // The minimum is applied last, so it wins if the two limits contradict each other.
    if (size < minZoomSize) size = minZoomSize;
    camera->orthographicSize = size;
    const engine::Vec2 w1 = camera->ScreenToWorld(centre);
    engine::SceneObject& object = camera->Object();
    // Shifts the camera so the world point under the centre stays put. With the camera at x 0 and
    // that point at x 4, halving the size makes the centre read 2; the shift of 2 - 4 = -2 is
    // subtracted, and the camera moves to 2.
    object.SetPosition(object.Position() - (w1 - w0));
}

engine::Vec2 CameraMovement::HalfExtents() const {
    engine::Camera* camera = Cam();
    if (!camera) return {0, 0};
    const engine::Vec2 screen = engine::Screen::Size();
    return camera->ScreenToWorld(screen * 0.5f) - camera->ScreenToWorld(engine::Vec2{0, 0});
}

engine::Vec2 CameraMovement::CoveredBandsInWorld() const {
    engine::Camera* camera = Cam();
    if (!coveredBands || !camera) return {0, 0};
    const float pixelsPerUnit = camera->PixelsPerUnit(engine::Screen::Size());
    if (pixelsPerUnit <= 0) return {0, 0};
    const engine::Vec2 bands = coveredBands();
    return {std::max(bands.x, 0.0f) / pixelsPerUnit, std::max(bands.y, 0.0f) / pixelsPerUnit};
}

engine::Vec2 CameraMovement::ClampedPosition(engine::Vec2 target) const {
    if (!useBounds || !Cam()) return target;
    const engine::Vec2 h = HalfExtents();
    const engine::Vec2 covered = CoveredBandsInWorld();
    const auto clamp = [](float v, float lo, float hi) {
        return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi);
    };
    return {clamp(target.x, boundMinX + h.x, boundMaxX - h.x),
            clamp(target.y, boundMinY + h.y - covered.x, boundMaxY - h.y + covered.y)};
}

void CameraMovement::ApplyBounds() {
    engine::Camera* camera = Cam();
    if (!controlCamera || !useBounds || !camera) return;
    const engine::Vec2 screen = engine::Screen::Size();
    float size = camera->orthographicSize;
    size = std::min(size, (boundMaxY - boundMinY) / 2 - 0.001f);
    if (screen.x > 0)
        size = std::min(size, (boundMaxX - boundMinX) * screen.y / (2 * screen.x) - 0.001f);
    if (size > maxZoomSize) size = maxZoomSize;
    if (size < minZoomSize) size = minZoomSize;
    camera->orthographicSize = size;
    engine::SceneObject& object = camera->Object();
    object.SetPosition(ClampedPosition(object.Position()));
}

}  // namespace wagtide
