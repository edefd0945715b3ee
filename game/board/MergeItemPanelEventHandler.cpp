/*
 * Looks up the item that the pointer carries and hands it to listeners together with the panel it
 * was dropped on.
 */
#include "game/board/MergeItemPanelEventHandler.h"

#include "game/board/MergeItemEventHandler.h"

namespace wagtide {

void MergeItemPanelEventHandler::OnDrop(engine::PointerEventData& e) {
    MergeItemManager* dragged = DraggedMergeItem(e);
    if (dragged == nullptr) return;
    mergeItemDropEvent.Invoke(dragged, mergeItemPanelManager);
}

}  // namespace wagtide
