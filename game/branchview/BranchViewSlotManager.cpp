/*
 * Drives one tile: each setter records the state in plain fields and then passes it to the scene
 * references that are set. The fields therefore hold the state even on a tile without number or
 * arrow.
 */
#include "game/branchview/BranchViewSlotManager.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wagtide {

void BranchViewSlotManager::SetBranchMergeItemIndex(int index) {
    shownIndex = index;
    if (branchViewSlotMergeItemIndex) {
        branchViewSlotMergeItemIndex->SetText(std::to_string(index));
        branchViewSlotMergeItemIndex->Object().SetActive(true);
    }
}

void BranchViewSlotManager::SetMergeItem(const ItemImage& image, bool showArrowRight,
                                         bool greyedOut, bool selected) {
    shownImage = image;
    arrowShown = showArrowRight;
    selectedShown = selected;
    if (mergeItem) mergeItem->SetPicture(image);
    if (currentlySelectedHighlight) currentlySelectedHighlight->SetActive(selected);
    if (rightArrow) rightArrow->SetActive(showArrowRight);
    SetGreyedOut(greyedOut);
    // The tile is switched on last, after its picture, mark, arrow and colours are in place.
    tileShown = true;
    if (branchViewSlot) branchViewSlot->SetActive(true);
}

void BranchViewSlotManager::SetGreyedOut(bool greyedOut) {
    greyed = greyedOut;
    if (mergeItem) mergeItem->SetColor(greyedOut ? greyedOutMergeItemColor : normalMergeItemColor);
    if (branchViewBg) branchViewBg->SetColor(greyedOut ? greyedOutBgColor : normalBgColor);
}

// Hides the tile but keeps its picture, number and colours; the next SetMergeItem overwrites all
// but the number.
void BranchViewSlotManager::DisableBranchViewSlot() {
    tileShown = false;
    if (branchViewSlot) branchViewSlot->SetActive(false);
}

}  // namespace wagtide
