/*
 * Runs the tweens of one slot and returns its picture to rest afterwards. A flight uses two tweens
 * side by side, and the growth tween's completion does all the cleanup, including emptying the
 * slot. Both shakes share one handle, so a new shake first finishes the running one.
 */
#include "game/inventory/InventorySlotViewManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "game/inventory/InventorySlotManager.h"

namespace wagtide {
namespace {

// The shakes are told in canvas units: a 1080-unit screen needs a few units to show one.
constexpr float kShakeStrength = 12.0f;

}  // namespace

void InventorySlotViewManager::PlayMoveMergeItemAnimation(engine::Vec2 endPosition) {
    engine::SceneObject* picture = inventoryMergeItemImage;
    if (picture == nullptr) {
        if (inventorySlotManager) inventorySlotManager->SetEmptyInventoryPanel();
        return;
    }
    // Finishing an earlier flight runs its cleanup, so the start position below is read from a
    // picture at rest and not from one in mid-air.
    moveTween.Complete();
    growTween.Complete();
    moveStartPosition = picture->AnchoredPosition();
    moveTween = engine::DoMove(*picture, endPosition, 0.4f).SetEase(engine::Ease::OutQuad);
    growTween = engine::DoScale(*picture, 1.2f, 0.4f)
                    .SetEase(engine::Ease::InQuad)
                    .OnComplete([this, life = Life()] {
                        if (!life.Alive()) return;
                        // Both tweens last 0.4, so the move could still write a last position
                        // after the reset; killing it first prevents that.
                        moveTween.Kill();
                        ResetPicture();
                        if (inventorySlotManager) inventorySlotManager->SetEmptyInventoryPanel();
                    });
}

void InventorySlotViewManager::PlayShakeAnimation() {
    engine::SceneObject* picture = inventoryMergeItemImage;
    if (picture == nullptr) return;
    shakeTween.Complete();
    shakeTween = engine::DoShakePosition(*picture, 0.3f, kShakeStrength, 10, 90.0f, true)
                     .SetEase(engine::Ease::InOutQuad);
}

void InventorySlotViewManager::PlayUnlockAnimation() {
    engine::SceneObject* slot = inventorySlotPanel ? inventorySlotPanel : &Object();
    shakeTween.Complete();
    shakeTween = engine::DoShakeScale(*slot, 0.3f, 0.15f, 10, 90.0f, true);
}

// Assumes a resting scale of 1 and a start position captured by a flight, which holds because only
// the flight's completion calls it.
void InventorySlotViewManager::ResetPicture() {
    if (inventoryMergeItemImage == nullptr) return;
    inventoryMergeItemImage->SetAnchoredPosition(moveStartPosition);
    inventoryMergeItemImage->SetScale(1.0f);
}

void InventorySlotViewManager::OnDisable() {
    // A screen closed mid-flight leaves the picture where it belongs.
    if (moveTween.IsActive() || growTween.IsActive()) growTween.Complete();
    shakeTween.Complete();
}

}  // namespace wagtide
