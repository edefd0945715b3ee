#pragma once

#include "engine/scene/Component.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"
#include "game/board/ItemImage.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class InventorySlotViewManager;

// One slot of the inventory screen: an empty slot, a slot showing a stored item, or the last
// slot, which offers one more slot for coins. A tap raises InventoryClickedEvent with the
// slot's position on the screen.
class InventorySlotManager : public engine::Component {
  public:
    enum class Look { Empty, Item, Expand };

    void SetInventorySlotId(int id) { inventorySlotId = id; }
    void SetInventoryExpandPanel(const std::string& price);
    void SetEmptyInventoryPanel();
    void SetMergeItemInventoryPanel(const ItemImage& image);
    // Bound to the slot's button.
    void InvokeInventoryClickedEvent() { InventoryClickedEvent.Invoke(inventorySlotId); }
    void PlayUnlockAnimation();
    void PlayShakeAnimation();
    void PlayMoveMergeItemAnimation(engine::Vec2 endPosition);
    void ResetSize() {}

    engine::UiEvent<int> InventoryClickedEvent;
    int inventorySlotId = 0;

    // What the slot shows.
    Look look = Look::Empty;
    ItemImage shownImage;
    std::string shownPrice;

    // Scene references (each may be left unset).
    engine::SceneObject* inventorySlotPanel = nullptr;
    engine::SceneObject* inventoryExpandPanel = nullptr;
    engine::Label* inventorySlotPurchasePriceText = nullptr;
    engine::SceneObject* mergeItemImageObject = nullptr;
    engine::Image* mergeItemImage = nullptr;
    InventorySlotViewManager* inventorySlotViewManager = nullptr;
};

}  // namespace wagtide
