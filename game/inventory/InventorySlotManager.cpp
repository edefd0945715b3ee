/*
 * Switches one slot between its empty, item and buy looks by turning two panels on and off, and
 * records the choice in plain fields. Each setter sets both panels, so the looks can follow one
 * another in any order. Animations go to the view component, which calls back to empty the slot
 * once the picture has flown out.
 */
#include "game/inventory/InventorySlotManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/inventory/InventorySlotViewManager.h"

namespace wagtide {

void InventorySlotManager::SetInventoryExpandPanel(const std::string& price) {
    look = Look::Expand;
    shownImage.clear();
    shownPrice = price;
    if (inventorySlotPanel) inventorySlotPanel->SetActive(false);
    if (inventoryExpandPanel) inventoryExpandPanel->SetActive(true);
    if (inventorySlotPurchasePriceText) inventorySlotPurchasePriceText->SetText(price);
}

void InventorySlotManager::SetEmptyInventoryPanel() {
    look = Look::Empty;
    shownImage.clear();
    if (inventorySlotPanel) inventorySlotPanel->SetActive(true);
    if (inventoryExpandPanel) inventoryExpandPanel->SetActive(false);
    // The picture sits inside the slot panel and may still be active from an earlier item, so
    // showing the panel alone would bring it back.
    if (mergeItemImageObject) mergeItemImageObject->SetActive(false);
}

void InventorySlotManager::SetMergeItemInventoryPanel(const ItemImage& image) {
    look = Look::Item;
    shownImage = image;
    if (inventorySlotPanel) inventorySlotPanel->SetActive(true);
    if (inventoryExpandPanel) inventoryExpandPanel->SetActive(false);
    if (mergeItemImage) mergeItemImage->SetPicture(image);
    if (mergeItemImageObject) mergeItemImageObject->SetActive(true);
}

void InventorySlotManager::PlayUnlockAnimation() {
    if (inventorySlotViewManager) inventorySlotViewManager->PlayUnlockAnimation();
}

void InventorySlotManager::PlayShakeAnimation() {
    if (inventorySlotViewManager) inventorySlotViewManager->PlayShakeAnimation();
}

void InventorySlotManager::PlayMoveMergeItemAnimation(engine::Vec2 endPosition) {
    if (inventorySlotViewManager) {
        inventorySlotViewManager->PlayMoveMergeItemAnimation(endPosition);
    } else {
        // Without a view no flight will end and empty the slot, so it is emptied at once.
        SetEmptyInventoryPanel();
    }
}

}  // namespace wagtide
