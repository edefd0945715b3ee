#include "game/board/MergeItemViewManager.h"

#include "engine/core/Random.h"
#include "game/catalogue/Enums.h"

namespace wagtide {

ItemImage MergeItemViewManager::PickImage(const std::vector<ItemImage>& images,
                                          const ItemImage& current) const {
    if (images.empty()) return current;
    if (random == nullptr) return images.front();
    return images[random->Range(0, static_cast<int>(images.size()))];
}

void MergeItemViewManager::SetMergeItemImage(const ItemImage& newImage, ItemLockStatus lockStatus,
                                             int panelId) {
    image = newImage;
    SetLockStatus(lockStatus, panelId);
}

void MergeItemViewManager::SetLockStatus(ItemLockStatus lockStatus, int panelId) {
    switch (lockStatus) {
        case ItemLockStatus::Cobweb:
            imageColor = mergeItemImageCobwebColor;
            itemImageShown = true;
            lockedOverlayShown = false;
            cobwebOverlayShown = true;
            // Odd panels are the darker squares of the board.
            cobwebImage =
                PickImage(panelId % 2 != 0 ? darkerCobwebImages : lightCobwebImages, cobwebImage);
            break;
        case ItemLockStatus::Locked:
            imageColor = mergeItemImageLockedColor;
            lockedImage = PickImage(lockedImages, lockedImage);
            itemImageShown = false;
            lockedOverlayShown = true;
            cobwebOverlayShown = false;
            break;
        default:
            imageColor = mergeItemImageUnLockedColor;
            itemImageShown = true;
            lockedOverlayShown = false;
            cobwebOverlayShown = false;
            break;
    }
}

void MergeItemViewManager::PlayUnlockSequence(int panelId) {
    SetLockStatus(ItemLockStatus::Cobweb, panelId);
}

void MergeItemViewManager::UnlockObject(int panelId) {
    SetLockStatus(ItemLockStatus::Cobweb, panelId);
}

void MergeItemViewManager::SetSelected(bool playAnimation) {
    selectionFrameShown = true;
    if (playAnimation) PlaySelectSequence();
}

void MergeItemViewManager::SetDeselected() {
    selectionFrameShown = false;
}

void MergeItemViewManager::SetDragged() {
    selectionFrameShown = false;
}

void MergeItemViewManager::SetDropped() {
    PlayDroppedSequence();
}

void MergeItemViewManager::PlaySelectSequence() {}

void MergeItemViewManager::PlayDroppedSequence() {}

void MergeItemViewManager::PlayMergeAnimation() {}

void MergeItemViewManager::PlaySpawningAnimation() {}

void MergeItemViewManager::MoveToPosition(engine::Vec2 /*position*/) {}

void MergeItemViewManager::MoveToPositionAndScale(engine::Vec2 /*position*/, float /*endScale*/) {}

void MergeItemViewManager::PlayMergeableAnimation() {
    mergeableHintActive = true;
}

void MergeItemViewManager::DisableMergeableAnimation() {
    mergeableHintActive = false;
}

void MergeItemViewManager::EnableClock(bool play) {
    energyIconShown = !play;
    clockShown = play;
}

void MergeItemViewManager::SetClockFill(float fill, int /*totalSpawned*/, int /*currentCycle*/) {
    if (fill < 1.0f) clockFill = fill;
}

}  // namespace wagtide
