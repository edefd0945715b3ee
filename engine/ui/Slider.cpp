/*
 * Turns a press or drag position into a value and shows it through the fill and handle anchors.
 * The pointer path runs from SetFromPointer through SetNormalizedValue to SetValue, which limits
 * the value, then redraws and notifies only on a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSpace.h"

namespace engine {

float Slider::Clamp(float v) const {
    // Sorting the bounds first allows a reversed range, since std::clamp needs lo not above hi.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    const float next = Clamp(value);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const Vec2 local = ScreenToLocal(Object(), e.position);
    const Rect r = Object().LocalRect();
    // y grows downwards, so the vertical case measures from the bottom edge: height 200 and a
    // point 50 below the top give 0.75.
    const float n = vertical ? (r.h > 0 ? (r.y + r.h - local.y) / r.h : 0.0f)
                             : (r.w > 0 ? (local.x - r.x) / r.w : 0.0f);
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    SetFromPointer(e);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e);
}

void Slider::UpdateVisuals() {
    // value_ starts at 0 whatever the range: with 5 to 10 that normalizes to -1, which the clamp
    // turns into 0.
    const float n = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    if (fillRect) {
        if (vertical) {
            fillRect->SetAnchors({0, 1 - n}, {1, 1});
        } else {
            fillRect->SetAnchors({0, 0}, {n, 1});
        }
    }
    if (handleRect) {
        handleRect->SetAnchor(vertical ? Vec2{0.5f, 1 - n} : Vec2{n, 0.5f});
        handleRect->SetAnchoredPosition({0, 0});
    }
}

}  // namespace engine
