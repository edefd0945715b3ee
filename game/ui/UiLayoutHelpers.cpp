/*
 * Creates child objects and sets their rectangles, either at a fixed size by an anchor point or
 * stretched to the parent with insets.
 */
#include "game/ui/UiLayoutHelpers.h"

namespace wagtide {

void Place(engine::SceneObject& object, engine::Vec2 anchor, engine::Vec2 offset,
           engine::Vec2 size) {
    object.SetAnchor(anchor);
    // One point for both makes offsets run edge to edge: anchor {1, 0.5} with offset {-7, 0}
    // leaves the right edge 7 units inside the parent's.
    object.SetPivot(anchor);
    object.SetAnchoredPosition(offset);
    object.SetSizeDelta(size);
}

engine::SceneObject* MakeChild(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size) {
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name), parent);
    Place(*object, anchor, offset, size);
    return object;
}

engine::SceneObject* MakeFill(engine::SceneObject* parent, std::string name, float left, float top,
                              float right, float bottom) {
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name), parent);
    object->StretchToParent(left, top, right, bottom);
    return object;
}

}  // namespace wagtide
