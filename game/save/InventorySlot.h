#pragma once

#include <optional>

#include "game/save/PlayerDataMergeItem.h"

namespace wagtide {

// A slot of the inventory or of a building. An empty slot still holds an item record, whose
// values are then meaningless.
class InventorySlot {
  public:
    bool ContainsItem = false;
    std::optional<PlayerDataMergeItem> InventorySlotMergeItemContained;

    bool operator==(const InventorySlot&) const = default;
};

}  // namespace wagtide
