#include "game/board/DragAndDropManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemEventHandler.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelEventHandler.h"
#include "game/board/SelectionManager.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {
namespace {

constexpr float kDragScale = 1.2f;
constexpr float kDragScaleSeconds = 0.2f;

}  // namespace

void DragAndDropManager::Load(const Links& links) {
    links_.emplace(links);
    SetInventoryEvents();
    SetPuppyEvents();
}

void DragAndDropManager::SetInventoryEvents() {
    if (!links_ || links_->inventoryPanelEventHandler == nullptr || inventoryEventsSet) return;
    inventoryEventsSet = true;
    links_->inventoryPanelEventHandler->panelDropEvent.AddListener(
        [this](MergeItemManager* dragged) { MergeItemDropOnDropEvent(dragged); });
}

void DragAndDropManager::SetPuppyEvents() {
    if (!links_ || links_->puppyPanelEventHandler == nullptr || puppyEventsSet) return;
    puppyEventsSet = true;
    links_->puppyPanelEventHandler->panelDropEvent.AddListener(
        [this](MergeItemManager* dragged) { MergeItemDropOnPuppyEvent(dragged); });
}

// No flag guards this, so call it once per handler.
void DragAndDropManager::SetMergeItemPanelEvents(MergeItemPanelEventHandler* handler) {
    if (handler == nullptr) return;
    handler->mergeItemDropEvent.AddListener(
        [this](MergeItemManager* dragged, MergeItemPanelManager* panel) {
            MergeItemDropOnPanelEvent(dragged, panel);
        });
}

// Call it once per item object too, since every call adds five more listeners.
void DragAndDropManager::SetMergeItemEvents(MergeItemManager* mergeItem) {
    if (mergeItem == nullptr || mergeItem->IsRemoved()) return;
    auto* handler = mergeItem->Object().GetComponent<MergeItemEventHandler>();
    if (handler == nullptr) return;
    handler->MergeItemDropOnAnotherMergeItemEvent.AddListener(
        [this](MergeItemManager* dragged, MergeItemManager* target) {
            MergeItemDropOnAnotherMergeItemEvent(dragged, target);
        });
    handler->MergeItemSelectEvent.AddListener(
        [this](MergeItemManager* item) { MergeItemSelectEvent(item); });
    handler->MergeItemDragEvent.AddListener(
        [this](MergeItemManager* item, engine::Vec2 delta) { SetItemDragged(item, delta); });
    handler->BeginDragEvent.AddListener(
        [this](MergeItemManager* item) { MergeItemBeginDragEvent(item); });
    handler->EndDragEvent.AddListener(
        [this](MergeItemManager* item) { MergeItemEndDragEvent(item); });
}

// IsOnBoard is asked before SlotRecord, so the record is read only for items on the board.
bool DragAndDropManager::IsUnlocked(MergeItemManager* mergeItem) const {
    return mergeItem != nullptr && mergeGridManager != nullptr &&
           mergeGridManager->IsOnBoard(mergeItem) &&
           mergeGridManager->SlotRecord(mergeItem).ItemLockStatus == ItemLockStatus::Unlocked;
}

void DragAndDropManager::ScaleTo(MergeItemManager* mergeItem, float scale) {
    engine::SceneObject* object = &mergeItem->Object();
    // The last tween is stopped first, or growing and shrinking could both write the scale.
    scaleTween.Kill();
    scaleTween = engine::Tweens()
                     .To([object] { return object->Scale(); },
                         [object](engine::Vec2 v) { object->SetScale(v); },
                         engine::Vec2{scale, scale}, kDragScaleSeconds)
                     .SetTarget(object->Life());
}

void DragAndDropManager::MergeItemBeginDragEvent(MergeItemManager* mergeItem) {
    successfulDrag = false;
    canDrag = IsUnlocked(mergeItem);
    if (!canDrag) return;
    dragInProgress = true;
    if (links_ && links_->selectionManager) links_->selectionManager->DeselectItem(mergeItem);
    mergeItem->SetBlocksPointer(false);
    dragHomeParent = mergeItem->Object().Parent();
    draggedPlacement = mergeItem->placementCount;
    ScaleTo(mergeItem, kDragScale);
}

void DragAndDropManager::SetItemDragged(MergeItemManager* mergeItem, engine::Vec2 pointerDelta) {
    if (!canDrag || mergeItem == nullptr) return;
    engine::SceneObject& object = mergeItem->Object();
    // Moves the item to the drag canvas on the first drag event; later ones find it there already.
    if (mergeItemDragCanvas != nullptr && object.Parent() != &mergeItemDragCanvas->Object()) {
        object.SetParent(&mergeItemDragCanvas->Object(), true);
    }
    const float scaleFactor = mergeItemDefaultCanvas ? mergeItemDefaultCanvas->ScaleFactor() : 1.0f;
    // Pointer movement is divided by the canvas scale: at a factor of 1.5, a movement of 30 shifts
    // the item by 20.
    object.SetAnchoredPosition(object.AnchoredPosition() + pointerDelta * (1.0f / scaleFactor));
}

void DragAndDropManager::MergeItemDropOnPanelEvent(MergeItemManager* dragged,
                                                   MergeItemPanelManager* panel) {
    if (!canDrag) return;
    mergeGridManager->MergeItemDroppedOnEmptyPanel(dragged, panel);
    successfulDrag = true;
    dragInProgress = false;
}

void DragAndDropManager::MergeItemDropOnAnotherMergeItemEvent(MergeItemManager* dragged,
                                                              MergeItemManager* target) {
    if (!canDrag) return;
    // A target takes drops when it is on the board and either Unlocked or under Cobweb; the
    // dragged item itself must be Unlocked.
    const bool targetTakesDrops =
        target != nullptr && mergeGridManager->IsOnBoard(target) &&
        (mergeGridManager->SlotRecord(target).ItemLockStatus == ItemLockStatus::Unlocked ||
         mergeGridManager->SlotRecord(target).ItemLockStatus == ItemLockStatus::Cobweb);
    if (target == dragged || !IsUnlocked(dragged) || !targetTakesDrops) {
        mergeGridManager->FailedDrag(dragged);
        return;
    }
    // Set before the merge attempt, so the flags already describe a finished drop while the grid
    // manager works.
    successfulDrag = true;
    dragInProgress = false;
    mergeGridManager->MergeItemDragOnAnotherMergeItemAttempt(dragged, target);
}

void DragAndDropManager::MergeItemDropOnDropEvent(MergeItemManager* dragged) {
    if (!canDrag) return;
    successfulDrag = true;
    mergeGridManager->AddMergeItemToInventory(dragged);
    dragInProgress = false;
}

void DragAndDropManager::MergeItemDropOnPuppyEvent(MergeItemManager* dragged) {
    if (!canDrag) return;
    // Means the drop was handled, not that a quest took the item: no result is checked, and the
    // end event won't call FailedDrag.
    successfulDrag = true;
    mergeGridManager->HandInQuestItemAttempt(dragged);
    dragInProgress = false;
}

void DragAndDropManager::MergeItemEndDragEvent(MergeItemManager* mergeItem) {
    if (mergeItem == nullptr) return;
    engine::SceneObject& object = mergeItem->Object();
    engine::SceneObject* home =
        dragHomeParent ? dragHomeParent
                       : (mergeItemDefaultCanvas ? &mergeItemDefaultCanvas->Object() : nullptr);
    // Done before the canDrag check and whatever the drop did, so that no item stays on the drag
    // canvas.
    if (home != nullptr && object.Parent() != home) object.SetParent(home, true);
    mergeItem->SetBlocksPointer(true);
    if (!canDrag) return;
    // An unchanged count, such as 4 at the start and 4 now, means the object is still the same
    // item and shrinks from 1.2 to 1.
    if (mergeItem->placementCount == draggedPlacement) {
        ScaleTo(mergeItem, 1.0f);
    } else {
        // The drop turned this object into another item (a merge reward); its own animation runs.
        scaleTween.Kill();
    }
    if (successfulDrag) {
        successfulDrag = false;
    } else {
        // Reached when no drop handler marked success, for example on release over empty space.
        mergeGridManager->FailedDrag(mergeItem);
    }
    dragInProgress = false;
    // Drop and drag events that arrive before the next begin event are now ignored.
    canDrag = false;
    dragHomeParent = nullptr;
}

void DragAndDropManager::MergeItemSelectEvent(MergeItemManager* mergeItem) {
    if (!IsUnlocked(mergeItem)) return;
    if (links_->selectionManager && links_->selectionManager->GetLastSelectedItem() == mergeItem) {
        mergeGridManager->MergeItemDoubleTappedEvent(mergeItem);
        return;
    }
    if (links_ && links_->selectionManager) links_->selectionManager->SetItemSelected(mergeItem);
}

}  // namespace wagtide
