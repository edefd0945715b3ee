#include "game/board/MergeItemManager.h"

#include <stdexcept>

#include "game/board/MergeItemViewManager.h"
#include "game/catalogue/Enums.h"
#include "game/catalogue/MergeItems.h"

namespace wagtide {

void MergeItemManager::ResetSize() {
    size = {kItemSize, kItemSize};
    scale = 1.0f;
}

void MergeItemManager::SetMergeItemData(int newPlayerMergeItemIndex, const ItemImage& image,
                                        ItemLockStatus lockStatus,
                                        const MergeItem& newMergeItemData, int panelId) {
    if (lockStatus != ItemLockStatus::Cobweb && lockStatus != ItemLockStatus::Locked &&
        lockStatus != ItemLockStatus::Unlocked) {
        throw std::out_of_range("itemLockStatus");
    }
    ResetSize();
    active = true;
    mergeItemData = &newMergeItemData;
    playerDataMergeItemIndex = newPlayerMergeItemIndex;
    if (mergeItemViewManager) mergeItemViewManager->SetMergeItemImage(image, lockStatus, panelId);
}

void MergeItemManager::DisableMergeItem() {
    if (mergeItemViewManager) {
        mergeItemViewManager->SetDeselected();
        mergeItemViewManager->SetEnergyIcon(false);
        mergeItemViewManager->SetClockIcon(false);
        mergeItemViewManager->DisableMergeableAnimation();
    }
    clockEnabled = false;
    interactable = true;
    blocksPointer = true;
    active = false;
    ResetSize();
}

const MergeItem& MergeItemManager::GetMergeItemData() const {
    static const MergeItem none;
    return mergeItemData ? *mergeItemData : none;
}

void MergeItemManager::EnableClock(bool enable) {
    clockEnabled = enable;
    if (mergeItemViewManager) mergeItemViewManager->EnableClock(enable);
}

void MergeItemManager::SetClock(float fill, int totalSpawned, int currentCycle) {
    if (mergeItemViewManager) mergeItemViewManager->SetClockFill(fill, totalSpawned, currentCycle);
}

void MergeItemManager::MoveToPosition(engine::Vec2 newPosition) {
    position = newPosition;
    if (mergeItemViewManager) mergeItemViewManager->MoveToPosition(newPosition);
}

void MergeItemManager::MoveToPosition(engine::Vec2 start, engine::Vec2 end, bool growing) {
    position = start;
    scale = 0.0f;
    if (mergeItemViewManager) {
        mergeItemViewManager->MoveToPositionAndScale(end, growing ? 1.0f : 0.0f);
    }
    position = end;
    if (growing) scale = 1.0f;
}

void MergeItemManager::PlayMergeAnimation() {
    if (mergeItemViewManager) mergeItemViewManager->PlayMergeAnimation();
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
    throw std::out_of_range("mergeItemInteractState");
}

}  // namespace wagtide
