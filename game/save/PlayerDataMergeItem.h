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

}  // namespace wagtide
