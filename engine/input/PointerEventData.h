#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

// What a pointer handler learns about one pointer event. Positions and deltas are in screen
// pixels (divide by the canvas's scale factor for canvas units).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;           // where the pointer is now
    Vec2 delta;              // movement since the previous event of this pointer
    Vec2 pressPosition;      // where it went down
    Vec2 scrollDelta;        // wheel steps for scroll events, y positive away from the user
    ObjectRef hit;           // topmost raycast target under the pointer
    ObjectRef pointerPress;  // the object that took the pointer down (or would take the click)
    ObjectRef pointerDrag;   // the object being dragged (the one that took begin drag)
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
