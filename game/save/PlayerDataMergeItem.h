#pragma once

#include <cstdint>

#include "game/save/SaveEnums.h"

namespace wagtide {

// One item on the board, in the ready-to-spawn queue or in an inventory slot.
class PlayerDataMergeItem {
  public:
    int PanelId = 0;
    int ItemId = 0;
    bool Disabled = false;
    wagtide::ItemLockStatus ItemLockStatus = wagtide::ItemLockStatus::Cobweb;
    std::int64_t CooldownTime = 0;
    int TotalSpawnCount = 0;
    std::int64_t UnlockTimeStart = 0;
    bool TimeUnlocked = false;

    bool operator==(const PlayerDataMergeItem&) const = default;
};

// A new item as the game hands it out (a spawn, a reward, a gift): not on a panel yet, not
// disabled, never spawned from, its timer already run.
inline PlayerDataMergeItem NewItemRecord(int itemId,
                                         wagtide::ItemLockStatus lock = ItemLockStatus::Unlocked,
                                         std::int64_t cooldownTime = 0) {
    PlayerDataMergeItem item;
    item.PanelId = 0;
    item.ItemId = itemId;
    item.Disabled = false;
    item.ItemLockStatus = lock;
    item.CooldownTime = cooldownTime;
    item.TotalSpawnCount = 0;
    item.UnlockTimeStart = 0;
    item.TimeUnlocked = true;
    return item;
}

}  // namespace wagtide
