#pragma once

namespace wagtide {

struct PlayerDataMergeItem;

// Where the board puts an item dropped on the bag's button. The inventory implements it; the
// board only asks whether the item was stored (it then leaves the board).
class BoardItemStorage {
  public:
    virtual ~BoardItemStorage() = default;
    // True when the item was stored.
    virtual bool AddItemToInventory(const PlayerDataMergeItem& record) = 0;
};

}  // namespace wagtide
