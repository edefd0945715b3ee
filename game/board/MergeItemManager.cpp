#include "game/board/MergeItemManager.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/ui/InputGroup.h"

#include "game/board/MergeItemViewManager.h"
#include "game/catalogue/Enums.h"
#include "game/catalogue/MergeItems.h"

namespace wagtide {

void MergeItemManager::ResetSize() {
    Object().SetSize({kItemSize, kItemSize});
    Object().SetScale(1.0f);
}

bool MergeItemManager::IsActive() const {
    return Object().ActiveSelf();
}

engine::Vec2 MergeItemManager::GetPosition() const {
    return Object().Position();
}

void MergeItemManager::SetPosition(engine::Vec2 newPosition) {
    Object().SetPosition(newPosition);
}

float MergeItemManager::GetScale() const {
    // Reading x is enough, as SetScale applies one value to both axes.
    return Object().Scale().x;
}

void MergeItemManager::SetScale(float newScale) {
    Object().SetScale(newScale);
}

bool MergeItemManager::BlocksPointer() const {
    // Without an input group the object counts as blocking, and SetBlocksPointer then has no
    // effect.
    return canvasGroup == nullptr || canvasGroup->blocksRaycasts;
}

void MergeItemManager::SetBlocksPointer(bool blocks) {
    if (canvasGroup) canvasGroup->blocksRaycasts = blocks;
}

void MergeItemManager::SetMergeItemData(int newPlayerMergeItemIndex, const ItemImage& image,
                                        ItemLockStatus lockStatus,
                                        const MergeItem& newMergeItemData, int panelId) {
    // Checked before anything is changed, so a bad value leaves the object as it was.
    if (lockStatus != ItemLockStatus::Cobweb && lockStatus != ItemLockStatus::Locked &&
        lockStatus != ItemLockStatus::Unlocked) {
        throw std::out_of_range("itemLockStatus");
    }
    // Must run before ResetSize: completing a tween writes its end value, which would undo the
    // reset. A move with growing false, for example, ends at scale 0, and only the later reset
    // brings the scale back to 1.
    if (mergeItemViewManager) mergeItemViewManager->KillAnimations();
    ResetSize();
    Object().SetActive(true);
    // Rises on each placement, even when the same record is shown again, so a saved count tells
    // one placement from the next.
    ++placementCount;
    mergeItemData = &newMergeItemData;
    playerDataMergeItemIndex = newPlayerMergeItemIndex;
    if (mergeItemViewManager) mergeItemViewManager->SetMergeItemImage(image, lockStatus, panelId);
}

void MergeItemManager::DisableMergeItem() {
    if (mergeItemViewManager) {
        mergeItemViewManager->KillAnimations();
        mergeItemViewManager->SetDeselected();
        mergeItemViewManager->SetEnergyIcon(false);
        mergeItemViewManager->SetClockIcon(false);
        mergeItemViewManager->DisableMergeableAnimation();
    }
    clockEnabled = false;
    // The object will be reused, so it must take input again even if SetBlocksPointer(false) was
    // called while it showed its last item.
    if (canvasGroup) {
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // The record and the slot index stay set, so HasMergeItemData still returns true for a hidden
    // object; use IsActive to learn whether it is shown.
    Object().SetActive(false);
    ResetSize();
}

const MergeItem& MergeItemManager::GetMergeItemData() const {
    // One shared empty record lets callers read fields without a null check. HasMergeItemData
    // tells it apart from a real one.
    static const MergeItem none;
    return mergeItemData ? *mergeItemData : none;
}

void MergeItemManager::EnableClock(bool enable) {
    // Stored here too, so the flag is right even without a view.
    clockEnabled = enable;
    if (mergeItemViewManager) mergeItemViewManager->EnableClock(enable);
}

void MergeItemManager::SetClock(float fill, int totalSpawned, int currentCycle) {
    if (mergeItemViewManager) mergeItemViewManager->SetClockFill(fill, totalSpawned, currentCycle);
}

void MergeItemManager::MoveToPosition(engine::Vec2 newPosition) {
    if (mergeItemViewManager) {
        mergeItemViewManager->MoveToPosition(newPosition);
    } else {
        SetPosition(newPosition);
    }
}

void MergeItemManager::MoveToPosition(engine::Vec2 start, engine::Vec2 end, bool growing) {
    // Position and scale are set first because the view's tweens start from the object's current
    // values. With growing false the scale runs from 0 to 0, so the item stays invisible during
    // the move.
    SetPosition(start);
    SetScale(0.0f);
    if (mergeItemViewManager) {
        mergeItemViewManager->MoveToPositionAndScale(end, growing ? 1.0f : 0.0f);
    } else {
        SetPosition(end);
        SetScale(growing ? 1.0f : 0.0f);
    }
}

void MergeItemManager::PlayMergeAnimation() {
    if (mergeItemViewManager) mergeItemViewManager->PlayMergeAnimation();
}

void MergeItemManager::PlayRefusedAnimation() {
    if (mergeItemViewManager) mergeItemViewManager->PlayRefusedAnimation();
}

void MergeItemManager::PlaySpawningAnimation() {
    if (mergeItemViewManager) mergeItemViewManager->PlaySpawningAnimation();
}

void MergeItemManager::PlayUnlockAnimation(int panelId) {
    if (mergeItemViewManager) mergeItemViewManager->PlayUnlockSequence(panelId);
}

void MergeItemManager::PlaySpawnPossibilityAnimation(bool show) {
    if (mergeItemViewManager) mergeItemViewManager->PlaySpawnPossibilityAnimation(show);
}

void MergeItemManager::HighLightAsMergeable() {
    if (mergeItemViewManager) mergeItemViewManager->PlayMergeableAnimation();
}

void MergeItemManager::DisableMergeableHighlight() {
    if (mergeItemViewManager) mergeItemViewManager->DisableMergeableAnimation();
}

void MergeItemManager::SetQuestItemBlueCheckMark(bool show) {
    if (mergeItemViewManager) mergeItemViewManager->SetQuestItemBlueCheckMark(show);
}

void MergeItemManager::SetQuestItemGreenCheckMark(bool show) {
    if (mergeItemViewManager) mergeItemViewManager->SetQuestItemGreenCheckMark(show);
}

void MergeItemManager::SetItemInteractState(MergeItemInteractState mergeItemInteractState,
                                            bool playAnimation) {
    switch (mergeItemInteractState) {
        case MergeItemInteractState::Deselected:
            if (mergeItemViewManager) mergeItemViewManager->SetDeselected();
            return;
        case MergeItemInteractState::Selected:
            if (mergeItemViewManager) mergeItemViewManager->SetSelected(playAnimation);
            return;
        case MergeItemInteractState::Dragged:
            if (mergeItemViewManager) mergeItemViewManager->SetDragged();
            return;
        case MergeItemInteractState::Dropped:
            if (mergeItemViewManager) mergeItemViewManager->SetDropped();
            return;
    }
    // Each named state returns above, so only a value cast from outside the enum gets here.
    throw std::out_of_range("mergeItemInteractState");
}

}  // namespace wagtide
