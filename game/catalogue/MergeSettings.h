#pragma once

#include "game/catalogue/Enums.h"
#include "game/catalogue/ParseResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class JsonObjectReader;

// The item given at a level-up (only the first entry of the list is used).
struct LevelUpReward {
    std::int32_t ItemId = 0;                                          // "item_id"
    wagtide::ItemLockStatus ItemLockStatus = ItemLockStatus::Cobweb;  // "item_lock_status"
    std::int32_t ItemTotalCount = 0;                                  // "item_total_count"
};

// One panel of the starting board.
struct StartingField {
    std::int32_t ItemId = 0;                                          // "item_id"
    wagtide::ItemLockStatus ItemLockStatus = ItemLockStatus::Cobweb;  // "item_lock_status"
};

// File "list_merge_settings": the game's global balance numbers.
struct MergeSettings {
    std::string JsonId;                             // "jsonID"
    std::int32_t JsonLastUpdate = 0;                // "jsonLastUpdate"
    std::int32_t EnergyReplenishTimeInSeconds = 0;  // "energy_replenish_time_in_seconds"
    std::int32_t PlayerStartingInventorySlots = 0;  // "player_starting_inventory_slots"
    std::int32_t PlayerStartingCoins = 0;           // "player_starting_coins"
    std::int32_t PlayerStartingGems = 0;            // "player_starting_gems"
    std::int32_t MapLevelUnlock = 0;                // "map_level_unlock"
    std::int32_t StoreLevelUnlock = 0;              // "store_level_unlock"
    std::int32_t InventoryLevelUnlock = 0;          // "inventory_level_unlock"
    // "fixed_item_spawn_id_per_total_spawned": scripted first spawns
    std::vector<std::int32_t> FixedItemSpawnIdPerTotalSpawned;
    // "player_puppy_starting_experience_required_for_level": entry L is needed to leave level L
    std::vector<std::int32_t> PlayerPuppyStartingExperienceRequiredForLevel;
    std::vector<wagtide::LevelUpReward> LevelUpReward;  // "level_up_reward"
    std::vector<std::int32_t> CoinsSellValueByLevel;    // "coins_sell_value_by_level"
    std::vector<std::int32_t> MergeRewardByLevel;       // "merge_reward_by_level"
    // "startingField": the starting board, row by row
    std::vector<std::vector<wagtide::StartingField>> StartingField;

    // Parses a settings text with the catalogue converter settings (Converter::Settings()):
    // lock states are then read only from the converter texts "Cobweb", "Locked", "Unlocked".
    static ParseResult<MergeSettings> FromJson(std::string_view json);
};

void ReadJson(JsonObjectReader& reader, wagtide::LevelUpReward& record);
void ReadJson(JsonObjectReader& reader, wagtide::StartingField& record);
void ReadJson(JsonObjectReader& reader, MergeSettings& record);

// Default reading, as the game loads the file.
ParseResult<MergeSettings> ParseMergeSettings(std::string_view text,
                                              std::string_view fileName = "list_merge_settings");

}  // namespace wagtide
