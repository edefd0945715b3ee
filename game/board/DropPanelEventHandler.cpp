/*
 * Passes a drop on to panelDropEvent when DraggedMergeItem finds a board item, and ignores other
 * drops.
 */
#include "game/board/DropPanelEventHandler.h"

#include "game/board/MergeItemEventHandler.h"

namespace wagtide {

void DropPanelEventHandler::OnDrop(engine::PointerEventData& e) {
    MergeItemManager* dragged = DraggedMergeItem(e);
    if (dragged == nullptr) return;
    panelDropEvent.Invoke(dragged);
}

}  // namespace wagtide
