#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class InputGroup;
}

namespace wagtide {

class MergeItemManager;

// Re-raises the pointer events of one item object as callbacks; the drag-and-drop manager
// listens to all of them.
class MergeItemEventHandler : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IDropHandler,
                              public engine::IPointerClickHandler {
  public:
    engine::UiEvent<MergeItemManager*> BeginDragEvent;
    // The item and the pointer's movement since the previous event, in screen pixels.
    engine::UiEvent<MergeItemManager*, engine::Vec2> MergeItemDragEvent;
    engine::UiEvent<MergeItemManager*> EndDragEvent;
    // (dragged item, this item)
    engine::UiEvent<MergeItemManager*, MergeItemManager*> MergeItemDropOnAnotherMergeItemEvent;
    engine::UiEvent<MergeItemManager*> MergeItemSelectEvent;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    // Scene references.
    engine::InputGroup* canvasGroup = nullptr;
    MergeItemManager* mergeItemManager = nullptr;
};

// The item being dragged by a pointer, if it is a board item.
MergeItemManager* DraggedMergeItem(const engine::PointerEventData& e);

}  // namespace wagtide
