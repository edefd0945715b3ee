/*
 * Turns the pointer callbacks of one item into events that carry the item's controller, so
 * listeners deal with board items and not with raw pointer data. A drop involves two items: the
 * dragged one is looked up from the pointer, the other is the handler's own.
 */
#include "game/board/MergeItemEventHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/board/MergeItemManager.h"

namespace wagtide {

MergeItemManager* DraggedMergeItem(const engine::PointerEventData& e) {
    engine::SceneObject* dragged = e.pointerDrag.Get();
    if (dragged == nullptr) return nullptr;
    // Searches upwards as well, so a drag that is held by a child of the item still finds its
    // controller.
    return dragged->GetComponentInParent<MergeItemManager>();
}

void MergeItemEventHandler::OnBeginDrag(engine::PointerEventData& /*e*/) {
    BeginDragEvent.Invoke(mergeItemManager);
}

void MergeItemEventHandler::OnDrag(engine::PointerEventData& e) {
    MergeItemDragEvent.Invoke(mergeItemManager, e.delta);
}

void MergeItemEventHandler::OnEndDrag(engine::PointerEventData& /*e*/) {
    EndDragEvent.Invoke(mergeItemManager);
}

void MergeItemEventHandler::OnDrop(engine::PointerEventData& e) {
    MergeItemManager* dragged = DraggedMergeItem(e);
    if (dragged == nullptr) return;
    MergeItemDropOnAnotherMergeItemEvent.Invoke(dragged, mergeItemManager);
}

void MergeItemEventHandler::OnPointerClick(engine::PointerEventData& /*e*/) {
    MergeItemSelectEvent.Invoke(mergeItemManager);
}

}  // namespace wagtide
