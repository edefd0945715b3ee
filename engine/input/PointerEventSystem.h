#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class SceneObject;

// Turns pointer input into UI events, in the usual order. Down: pointer down on the nearest
// down handler (from the topmost raycast target up). Moving beyond the drag threshold from the
// press point: begin drag on the nearest drag handler, then a drag event with the movement since
// the previous event for every move; if the object that took the press is not the one dragged,
// it gets pointer up at once and no click will follow. Up: pointer up on the press object; a
// click when the release is over the same click handler and no drag happened; when dragging, drop
// on the nearest drop handler above the topmost raycast target under the pointer, then end drag.
// Each pointer id has its own state.
class PointerEventSystem {
  public:
    void Handle(const InputEvent& e);

    // Threshold in screen pixels between press and begin drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Whether the pointer (or, without an id, any pointer that is down, else the mouse) is over a
    // raycast target.
    bool IsPointerOverUi(int pointerId) const;
    bool IsPointerOverUi() const;
    SceneObject* RaycastTop(Vec2 screenPoint) const { return raycaster_.RaycastTop(screenPoint); }
    void RaycastAll(Vec2 screenPoint, std::vector<SceneObject*>& out) const {
        raycaster_.RaycastAll(screenPoint, out);
    }
    // The live data of a pointer, or null when it never appeared.
    const PointerEventData* Pointer(int pointerId) const;
    bool IsDragging(int pointerId) const;

    // Forgets every pointer without sending events.
    void Reset();

  private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
    };
    PointerState& State(int pointerId);
    void Down(PointerState& s, Vec2 position);
    void Move(PointerState& s, Vec2 position);
    void Up(PointerState& s, Vec2 position);
    void Scroll(const InputEvent& e);

    std::vector<PointerState> pointers_;
    float dragThreshold_ = 10.0f;
    mutable UiRaycaster raycaster_;
};

// The process-wide pointer event system.
PointerEventSystem& PointerEvents();

}  // namespace engine
