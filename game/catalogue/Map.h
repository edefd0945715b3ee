#pragma once

#include "game/catalogue/Enums.h"
#include "game/catalogue/ParseResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class JsonObjectReader;

struct MapArea {
    std::int32_t MapAreaId = 0;        // "map_area_id"
    std::string MapAreaTitle;          // "map_area_title": term suffix after "MAP/"
    std::string MapAreaDescription;    // "map_area_description": term suffix after "MAP/"
    std::int32_t ClearanceReward = 0;  // "clearance_reward": merge item id
};

// One product of a building level.
struct ItemPossibility {
    std::int32_t ItemId = 0;       // "item_id"
    std::int32_t SpawnChance = 0;  // "spawn_chance"
};

// Products of one upgrade level and the price of the upgrade to the next level.
struct LevelSetting {
    std::vector<ItemPossibility> ItemPossibilities;  // "itemPossibilities"
    wagtide::CostType CostType = CostType::Body;     // "costType"
    std::int32_t CostToUnlock = 0;                   // "costToUnlock"
    std::int32_t GemCostToUnlock = 0;                // "gemCostToUnlock"
};

struct Building {
    std::int32_t BuildingId = 0;                      // "building_id": equals the position
    std::string BuildingName;                         // "building_name": term after "MAP/"
    std::int32_t BuildingMapAreaUnlock = 0;           // "building_map_area_unlock"
    std::int32_t BuildingMapAreaNodeUnlock = 0;       // "building_map_area_node_unlock"
    std::vector<std::int32_t> CooldownTimeInSeconds;  // "cooldown_time_in_seconds"
    std::vector<std::int32_t> InventorySlots;         // "inventory_slots"
    std::int32_t SpawnEnergyCost = 0;                 // "spawn_energy_cost"
    std::vector<LevelSetting> LevelSettings;          // "levelSettings"
};

// File "list_map".
struct Map {
    std::string JsonId;               // "jsonID"
    std::int64_t JsonLastUpdate = 0;  // "jsonLastUpdate": 64-bit in this file
    // "map_experience_reward_per_branch_id_level": entry L for an item of level L
    std::vector<std::int32_t> MapExperienceRewardPerBranchIdLevel;
    std::vector<wagtide::MapArea> MapArea;  // "mapArea"
    std::vector<Building> Buildings;        // "buildings"
};

void ReadJson(JsonObjectReader& reader, wagtide::MapArea& record);
void ReadJson(JsonObjectReader& reader, ItemPossibility& record);
void ReadJson(JsonObjectReader& reader, LevelSetting& record);
void ReadJson(JsonObjectReader& reader, Building& record);
void ReadJson(JsonObjectReader& reader, Map& record);

ParseResult<Map> ParseMap(std::string_view text, std::string_view fileName = "list_map");

}  // namespace wagtide
