#include "game/board/MergeItemViewManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/catalogue/Enums.h"

namespace wagtide {
namespace {

void Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// Pushes the look kept in the fields onto the template's objects.
void MergeItemViewManager::ShowLook() {
    if (mergeItemImage) {
        mergeItemImage->SetPicture(image);
        mergeItemImage->SetColor(imageColor);
        Show(&mergeItemImage->Object(), itemImageShown);
    }
    Show(mergeItemLockedOverlay, lockedOverlayShown);
    if (mergeItemLockedImage && !lockedImage.empty()) mergeItemLockedImage->SetPicture(lockedImage);
    if (mergeItemCobwebImage) {
        if (!cobwebImage.empty()) mergeItemCobwebImage->SetPicture(cobwebImage);
        Show(&mergeItemCobwebImage->Object(), cobwebOverlayShown);
    }
    Show(mergeItemSelectedImage, selectionFrameShown);
    Show(mergeItemEnergy, energyIconShown);
    Show(mergeItemClock, clockShown);
    if (clockFill) clockFill->SetFillAmount(clockFillAmount);
    Show(questItemBlueCheckMark, blueCheckMarkShown);
    Show(questItemGreenCheckMark, greenCheckMarkShown);
}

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
            cobwebImage = PickImage(panelId % 2 != 0 ? darkerCobwebImages : lightCobwebImages,
                                    cobwebImage);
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
    ShowLook();
}

void MergeItemViewManager::PlayUnlockSequence(int panelId) {
    SetLockStatus(ItemLockStatus::Cobweb, panelId);
}

void MergeItemViewManager::UnlockObject(int panelId) {
    SetLockStatus(ItemLockStatus::Cobweb, panelId);
}

void MergeItemViewManager::SetSelected(bool playAnimation) {
    selectionFrameShown = true;
    ShowLook();
    if (playAnimation) PlaySelectSequence();
}

void MergeItemViewManager::SetDeselected() {
    selectionFrameShown = false;
    ShowLook();
}

void MergeItemViewManager::SetDragged() { SetDeselected(); }

void MergeItemViewManager::SetDropped() { PlayDroppedSequence(); }

void MergeItemViewManager::PlaySelectSequence() {}

void MergeItemViewManager::PlayDroppedSequence() {}

void MergeItemViewManager::PlayMergeAnimation() {}

void MergeItemViewManager::PlaySpawningAnimation() {}

void MergeItemViewManager::MoveToPosition(engine::Vec2 position) { Object().SetPosition(position); }

void MergeItemViewManager::MoveToPositionAndScale(engine::Vec2 position, float endScale) {
    Object().SetPosition(position);
    Object().SetScale(endScale);
}

void MergeItemViewManager::PlayMergeableAnimation() { mergeableHintActive = true; }

void MergeItemViewManager::DisableMergeableAnimation() { mergeableHintActive = false; }

void MergeItemViewManager::EnableClock(bool play) {
    energyIconShown = !play;
    clockShown = play;
    ShowLook();
}

void MergeItemViewManager::SetClockFill(float fill, int /*totalSpawned*/, int /*currentCycle*/) {
    if (fill < 1.0f) clockFillAmount = fill;
    ShowLook();
}

void MergeItemViewManager::SetEnergyIcon(bool show) {
    energyIconShown = show;
    ShowLook();
}

void MergeItemViewManager::SetClockIcon(bool show) {
    clockShown = show;
    ShowLook();
}

void MergeItemViewManager::SetQuestItemBlueCheckMark(bool show) {
    blueCheckMarkShown = show;
    ShowLook();
}

void MergeItemViewManager::SetQuestItemGreenCheckMark(bool show) {
    greenCheckMarkShown = show;
    ShowLook();
}

}  // namespace wagtide
