#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

// Scrolls its content (a child of the viewport) by dragging and by the wheel, clamped so the
// content covers the viewport (content smaller than the viewport sits at its top left). The
// viewport, usually carrying a RectMask, is the object itself unless set. A drag that starts on
// a button inside the view scrolls (the button has no drag handler, so the drag comes here) and
// the button gets no click. After a drag the content glides on and slows down when inertia is on.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    ObjectRef content;
    ObjectRef viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    UiEvent<Vec2> onValueChanged;     // the normalized scroll

    // 0 at the left/top, 1 at the right/bottom; 0 on an axis where the content fits.
    Vec2 NormalizedScroll() const;
    void SetNormalizedScroll(Vec2 normalized);
    // Scrolls so that a descendant of the content starts at the viewport's top (its left edge at
    // the left for a horizontal view), `margin` units inside, as far as the content allows.
    void ScrollToStart(const SceneObject& target, float margin = 0);
    Vec2 ContentSize() const;
    Vec2 ViewportSize() const;
    Vec2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  protected:
    void Update(float deltaSeconds) override;
    void OnDisable() override;

  private:
    SceneObject& View() const;
    // Content rectangle in the viewport's space.
    Rect ContentRect() const;
    // Moves the content by a viewport-space offset, clamped; returns the movement applied.
    Vec2 MoveContent(Vec2 offset);
    Vec2 ClampOffset() const;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 dragThisFrame_;
};

}  // namespace engine
