#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class InventorySlotManager;

// The moving parts of one inventory slot: the stored item's picture flies out to the board
// and the slot shakes when it cannot give its item back or turns from the buy look into a slot.
class InventorySlotViewManager : public engine::Component {
  public:
    // Flies the picture to `endPosition` (world units) while it grows; when the growth ends the
    // picture is back at its start, the slot shows empty and `onArrived` runs.
    void PlayMoveMergeItemAnimation(engine::Vec2 endPosition);
    void PlayShakeAnimation();
    void PlayUnlockAnimation();

    // Scene references.
    InventorySlotManager* inventorySlotManager = nullptr;
    engine::SceneObject* inventoryMergeItemImage = nullptr;
    engine::SceneObject* inventorySlotPanel = nullptr;

    // Where the picture sat before it flew (its anchored position).
    engine::Vec2 moveStartPosition;

  protected:
    void OnDisable() override;

  private:
    void ResetPicture();

    engine::TweenHandle moveTween;
    engine::TweenHandle growTween;
    engine::TweenHandle shakeTween;
};

}  // namespace wagtide
