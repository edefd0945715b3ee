#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/board/ItemImage.h"
#include "game/board/MergeItemInteractState.h"

namespace engine {
class InputGroup;
}

namespace wagtide {

class MergeItemViewManager;
enum class ItemLockStatus;
struct MergeItem;

// The controller on one item object of the board. The object is bound to one slot of the
// save's board list for the whole run; placing and removing it only shows, hides and refills
// it. The views it drives are on its MergeItemViewManager.
class MergeItemManager : public engine::Component {
  public:
    // Side of an item on the board canvas, in units.
    static constexpr float kItemSize = 140.0f;

    // Resets size and scale, shows the object, stores the catalogue record and the slot, and
    // sets the picture and lock look. A lock state outside the three values throws
    // std::out_of_range naming "itemLockStatus".
    void SetMergeItemData(int newPlayerMergeItemIndex, const ItemImage& image,
                          ItemLockStatus lockStatus, const MergeItem& newMergeItemData,
                          int panelId);
    // Deselected look, no energy icon or clock, input taken again, hidden, size reset.
    void DisableMergeItem();

    // The catalogue record of the item shown; an empty record before SetMergeItemData has run.
    const MergeItem& GetMergeItemData() const;
    bool HasMergeItemData() const { return mergeItemData != nullptr; }

    void EnableClock(bool enable);
    void SetClock(float fill, int totalSpawned, int currentCycle);

    // Jumps to a position.
    void MoveToPosition(engine::Vec2 position);
    // Starts at `start` with scale 0 and jumps to `end`, growing to 1 when `scale`.
    void MoveToPosition(engine::Vec2 start, engine::Vec2 end, bool scale);

    void PlayMergeAnimation();
    void PlaySpawningAnimation();
    // A generator's "no": a quick sideways shake of its picture.
    void PlayRefusedAnimation();
    void PlayUnlockAnimation(int panelId);
    void PlaySpawnPossibilityAnimation(bool show);
    void HighLightAsMergeable();
    void DisableMergeableHighlight();
    void SetQuestItemBlueCheckMark(bool show);
    void SetQuestItemGreenCheckMark(bool show);

    // Throws std::out_of_range naming "mergeItemInteractState" for a value outside the four.
    void SetItemInteractState(MergeItemInteractState mergeItemInteractState, bool playAnimation);

    // Hooks that do nothing.
    void PlayPassiveSpawnNearbyPossibilityAnimation(bool) {}
    void PlayDropPossibilityAnimation(bool) {}
    void PlayDropOnEmptyPanelAnimation(bool) {}
    void PlaySwapEndAnimation(bool) {}

    // The object itself.
    bool IsActive() const;
    engine::Vec2 GetPosition() const;
    void SetPosition(engine::Vec2 newPosition);
    float GetScale() const;
    void SetScale(float newScale);
    bool BlocksPointer() const;
    void SetBlocksPointer(bool blocks);

    // Scene references.
    MergeItemViewManager* mergeItemViewManager = nullptr;
    engine::InputGroup* canvasGroup = nullptr;

    const MergeItem* mergeItemData = nullptr;
    bool clockEnabled = false;
    int playerDataMergeItemIndex = -1;
    // Counts the items this object has shown; a drag that ends on an object showing another
    // item than at its start leaves that item alone.
    int placementCount = 0;

  private:
    void ResetSize();
};

}  // namespace wagtide
