#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

struct PlayerDataMergeItem;

// The storage bag beside the board. The board only asks it to store a dragged item; the bag
// itself (slots, screen, buying slots) comes with its own work, and until then it stores
// nothing, so an item dropped on the inventory button goes back to its panel.
class InventoryManager : public engine::Component {
  public:
    virtual ~InventoryManager() = default;
    // True when the item was stored.
    virtual bool AddItemToInventory(const PlayerDataMergeItem& /*record*/) { return false; }
};

}  // namespace wagtide
