#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSpace.h"

namespace engine {

SceneObject& ScrollView::View() const {
    return viewport ? *viewport : Object();
}

Rect ScrollView::ContentRect() const {
    if (!content) return {};
    const Vec2 pos = content->LocalPosition();
    const Vec2 size = content->Size();
    const Vec2 scale = content->Scale();
    const Vec2 pivot = content->Pivot();
    const float w = size.x * scale.x, h = size.y * scale.y;
    return {pos.x - pivot.x * w, pos.y - pivot.y * h, w, h};
}

Vec2 ScrollView::ContentSize() const {
    const Rect r = ContentRect();
    return {r.w, r.h};
}

Vec2 ScrollView::ViewportSize() const {
    return View().Size();
}

// Content no longer than the viewport is pulled to its start; longer content may leave no gap at
// either end. A viewport from 0 to 100 with content from -250 to 50 gives 50, closing the gap at
// the far end.
Vec2 ScrollView::ClampOffset() const {
    const Rect v = View().LocalRect();
    const Rect c = ContentRect();
    const auto axis = [](float vMin, float vLen, float cMin, float cLen) {
        if (cLen <= vLen) return vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cLen < vMin + vLen) return vMin + vLen - (cMin + cLen);
        return 0.0f;
    };
    return {horizontal ? axis(v.x, v.w, c.x, c.w) : 0.0f,
            vertical ? axis(v.y, v.h, c.y, c.h) : 0.0f};
}

Vec2 ScrollView::MoveContent(Vec2 offset) {
    if (!content) return {0, 0};
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    const Vec2 before = content->AnchoredPosition();
    content->SetAnchoredPosition(before + offset);
    // ClampOffset measures the content where it stands, so the raw move has to be applied first.
    content->SetAnchoredPosition(content->AnchoredPosition() + ClampOffset());
    const Vec2 moved = content->AnchoredPosition() - before;
    if (moved.x != 0 || moved.y != 0) onValueChanged.Invoke(NormalizedScroll());
    return moved;
}

// With a viewport of 100 at 0 and content of 300 shifted to -50, the range is 200 and the result
// 0.25.
Vec2 ScrollView::NormalizedScroll() const {
    const Rect v = View().LocalRect();
    const Rect c = ContentRect();
    const auto axis = [](float vMin, float vLen, float cMin, float cLen) {
        const float range = cLen - vLen;
        return range > 0 ? std::clamp((vMin - cMin) / range, 0.0f, 1.0f) : 0.0f;
    };
    return {axis(v.x, v.w, c.x, c.w), axis(v.y, v.h, c.y, c.h)};
}

void ScrollView::SetNormalizedScroll(Vec2 n) {
    if (!content) return;
    const Rect v = View().LocalRect();
    const Rect c = ContentRect();
    const auto target = [](float vMin, float vLen, float cLen, float t) {
        const float range = std::max(0.0f, cLen - vLen);
        return vMin - std::clamp(t, 0.0f, 1.0f) * range;
    };
    Vec2 offset{0, 0};
    if (horizontal) offset.x = target(v.x, v.w, c.w, n.x) - c.x;
    if (vertical) offset.y = target(v.y, v.h, c.h, n.y) - c.y;
    velocity_ = {0, 0};
    MoveContent(offset);
}

void ScrollView::ScrollToStart(const SceneObject& target, float margin) {
    if (!content) return;
    const Rect view = View().WorldRect();
    const Rect shown = target.WorldRect();
    const Vec2 scale = View().WorldScale();
    if (scale.x == 0 || scale.y == 0) return;
    const Vec2 offset{(view.x - shown.x) / scale.x + margin, (view.y - shown.y) / scale.y + margin};
    velocity_ = {0, 0};
    MoveContent(offset);
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {0, 0};
    dragThisFrame_ = {0, 0};
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    const Vec2 local = ScreenDeltaToLocal(View(), e.delta);
    dragThisFrame_ = dragThisFrame_ + MoveContent(local);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& e) {
    velocity_ = {0, 0};
    // A wheel step away from the user shows what lies above.
    Vec2 offset{0, e.scrollDelta.y * scrollSensitivity};
    if (!vertical && horizontal) offset = {-e.scrollDelta.y * scrollSensitivity, 0};
    MoveContent(offset);
}

void ScrollView::Update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        if (inertia) {
            // Several drag events can fall in one frame, so their sum is used. The blend smooths
            // jitter: 8 units in 0.016 s is 500 units per second, and k = 0.16 takes velocity_
            // from 0 to 80. Holding still feeds in zeros, so a pause before release weakens the
            // glide.
            const Vec2 v = dragThisFrame_ * (1.0f / dt);
            const float k = std::min(1.0f, dt * 10.0f);
            velocity_ = velocity_ + (v - velocity_) * k;
        }
        dragThisFrame_ = {0, 0};
        return;
    }
    if (!inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
    // Raising to the power dt makes the slowdown independent of the frame rate: two steps of 0.5 s
    // keep the same share as one of 1 s.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // Repeated multiplication would never quite reach zero, so slow movement is cut off.
    if (std::abs(velocity_.x) < 1.0f) velocity_.x = 0;
    if (std::abs(velocity_.y) < 1.0f) velocity_.y = 0;
    const Vec2 wanted = velocity_ * dt;
    const Vec2 moved = MoveContent(wanted);
    // Stopped by an edge: no more gliding on that axis.
    if (std::abs(moved.x - wanted.x) > 1e-3f) velocity_.x = 0;
    if (std::abs(moved.y - wanted.y) > 1e-3f) velocity_.y = 0;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

}  // namespace engine
