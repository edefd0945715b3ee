/*
 * Saved state of one building, compared member by member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/save/InventorySlot.h"
#include "game/save/SaveEnums.h"

namespace wagtide {

class PlayerBuilding {
  public:
    int BuildingId = 0;
    // The member hides the enum of the same name, so the type has to be written with its
    // namespace.
    wagtide::BuildingType BuildingType = wagtide::BuildingType::ToolShed;
    std::int64_t LastUpdate = 0;
    int UpgradeLevel = 0;
    int CurrentlyGeneratingIndex = 0;
    std::optional<std::vector<InventorySlot>> InventorySlots;
    std::int64_t LastRefresh = 0;

    bool operator==(const PlayerBuilding&) const = default;
};

}  // namespace wagtide
