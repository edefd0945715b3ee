/*
 * Turns the global settings JSON into a MergeSettings record. Each ReadJson overload pairs a JSON
 * key with the field that takes its value, and the two smaller overloads serve the entries of the
 * reward list and of the starting board. Both entry points go through ParseJsonRecord and return a
 * ParseResult, so a caller has to check Ok() before taking the value. They differ in the file name
 * and the read context they pass on.
 */
#include "game/catalogue/MergeSettings.h"

#include "game/catalogue/Converters.h"
#include "game/catalogue/JsonRead.h"

namespace wagtide {

void ReadJson(JsonObjectReader& reader, wagtide::LevelUpReward& record) {
    reader.Read("item_id", record.ItemId);
    reader.Read("item_lock_status", record.ItemLockStatus);
    reader.Read("item_total_count", record.ItemTotalCount);
}

void ReadJson(JsonObjectReader& reader, wagtide::StartingField& record) {
    reader.Read("item_id", record.ItemId);
    reader.Read("item_lock_status", record.ItemLockStatus);
}

void ReadJson(JsonObjectReader& reader, MergeSettings& record) {
    reader.Read("jsonID", record.JsonId);
    reader.Read("jsonLastUpdate", record.JsonLastUpdate);
    reader.Read("energy_replenish_time_in_seconds", record.EnergyReplenishTimeInSeconds);
    reader.Read("player_starting_inventory_slots", record.PlayerStartingInventorySlots);
    reader.Read("player_starting_coins", record.PlayerStartingCoins);
    reader.Read("player_starting_gems", record.PlayerStartingGems);
    reader.Read("map_level_unlock", record.MapLevelUnlock);
    reader.Read("store_level_unlock", record.StoreLevelUnlock);
    reader.Read("inventory_level_unlock", record.InventoryLevelUnlock);
    reader.Read("fixed_item_spawn_id_per_total_spawned", record.FixedItemSpawnIdPerTotalSpawned);
    reader.Read("player_puppy_starting_experience_required_for_level",
                record.PlayerPuppyStartingExperienceRequiredForLevel);
    reader.Read("level_up_reward", record.LevelUpReward);
    reader.Read("coins_sell_value_by_level", record.CoinsSellValueByLevel);
    reader.Read("merge_reward_by_level", record.MergeRewardByLevel);
    // The target is a list of lists, one inner list per row. The key is camelCase among snake_case
    // neighbours and has to match the file's spelling.
    reader.Read("startingField", record.StartingField);
}

ParseResult<MergeSettings> ParseMergeSettings(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<MergeSettings>(text, fileName);
}

// The caller cannot name the file here, so the default name is passed on. The converter's read
// context is what narrows the accepted lock state texts.
ParseResult<MergeSettings> MergeSettings::FromJson(std::string_view json) {
    return ParseJsonRecord<MergeSettings>(json, "list_merge_settings",
                                          Converter::Settings().ReadContext());
}

}  // namespace wagtide
