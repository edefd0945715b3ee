/*
 * Sets an object's width from the preferred width of the label beside the component, plus a
 * margin. Without a label nothing changes.
 */
#include "game/ui/utilities/ScaleToText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace wagtide {
namespace {

// Starts from the current size so that the height is kept.
void SetWidth(engine::SceneObject& object, float width) {
    engine::Vec2 size = object.Size();
    size.x = width;
    object.SetSize(size);
}

}  // namespace

void ScaleButtonBasedOnText::ScaleButtonSmall(engine::SceneObject& target) const {
    Widen(target, kSmallMargin);
}
void ScaleButtonBasedOnText::ScaleButton(engine::SceneObject& target) const {
    Widen(target, kMargin);
}
void ScaleButtonBasedOnText::ScaleButtonSlightlyBigger(engine::SceneObject& target) const {
    Widen(target, kSlightlyBiggerMargin);
}
void ScaleButtonBasedOnText::ScaleButtonBigger(engine::SceneObject& target) const {
    Widen(target, kBiggerMargin);
}

// The label is read from this component's object, while the target may be another one. The margin
// is the total for both sides: a text 200 wide with kMargin gives 300. A shorter text makes the
// target narrower again.
void ScaleButtonBasedOnText::Widen(engine::SceneObject& target, float margin) const {
    const auto* label = Object().GetComponent<engine::Label>();
    if (label == nullptr) return;
    SetWidth(target, label->PreferredWidth() + margin);
}

// Here the object that carries the label is itself resized.
void ScaleObjectBasedOnText::ScaleObjectBasedOnTextSize(float extra) {
    const auto* label = Object().GetComponent<engine::Label>();
    if (label == nullptr) return;
    SetWidth(Object(), label->PreferredWidth() + extra);
}

}  // namespace wagtide
