#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/ui/UiProgressBar.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

// One output slot of the tool shed: a waiting item with its energy price, an empty slot, a
// locked slot with the level that opens it, or the countdown to the next item.
class MapInventoryItemViewManager : public engine::Component {
  public:
    int inventoryItemId = 0;
    engine::UiEvent<int> InventoryClickedEvent;

    // Scene references (the slot template sets them).
    engine::SceneObject* unlockedPanel = nullptr;
    engine::SceneObject* lockedPanel = nullptr;
    engine::SceneObject* loadingBarPanel = nullptr;
    engine::Image* itemImage = nullptr;
    engine::SceneObject* energyIcon = nullptr;
    engine::Label* energyCostText = nullptr;  // the energy a collect costs
    engine::Label* lockedText = nullptr;
    ProgressBarView loadingBar;

    // A waiting item.
    void SetMapInventoryUnlockedItem(const std::string& picture);
    // An empty slot.
    void SetMapInventoryUnlockedItem();
    void SetMapInventoryLockedItem(int levelRequiredToUnlock);
    // The countdown, 0..1; the bar's text is the time left ("4:12"), or without it the whole
    // percentage.
    void SetMapInventoryLoadingBar(float fillAmount, int secondsLeft = -1);
    void PlayUnlockAnimation();
    void InvokeInventoryClickedEvent() { InventoryClickedEvent.Invoke(inventoryItemId); }
    void SetInventoryItem(int id) { inventoryItemId = id; }
    int GetInventoryItemId() const { return inventoryItemId; }

    // What the slot shows now, for tests and the driver: "item", "empty", "locked", "loading".
    const std::string& Look() const { return look_; }

  private:
    std::string look_ = "empty";
};

// One product of the shed's preview: available now, or locked until a level.
class MapInventoryGenerationItemViewManager : public engine::Component {
  public:
    engine::SceneObject* lockedPanel = nullptr;
    engine::SceneObject* unlockedPanel = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Label* levelText = nullptr;

    void SetGenerationItem(bool locked, const std::string& mergeItemImage,
                           int levelRequiredForUnlock);
    void SetGenerationItemState(bool shown);
    void UnlockItem();
    bool Locked() const { return locked_; }

  private:
    bool locked_ = false;
};

}  // namespace wagtide
