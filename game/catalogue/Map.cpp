/*
 * Maps the JSON names of the map file onto its records. ParseMap hands the text to
 * ParseJsonRecord, which calls the Map overload; its two record lists then lead back through
 * ReadValue to the overloads for areas and buildings, and from there to levels and products. A bad
 * value at any depth fails the whole text.
 */
#include "game/catalogue/Map.h"

#include "game/catalogue/JsonRead.h"

namespace wagtide {

void ReadJson(JsonObjectReader& reader, wagtide::MapArea& record) {
    reader.Read("map_area_id", record.MapAreaId);
    reader.Read("map_area_title", record.MapAreaTitle);
    reader.Read("map_area_description", record.MapAreaDescription);
    reader.Read("clearance_reward", record.ClearanceReward);
}

void ReadJson(JsonObjectReader& reader, ItemPossibility& record) {
    reader.Read("item_id", record.ItemId);
    reader.Read("spawn_chance", record.SpawnChance);
}

void ReadJson(JsonObjectReader& reader, LevelSetting& record) {
    reader.Read("itemPossibilities", record.ItemPossibilities);
    // No converter is passed by ParseMap, so a number or a member name is accepted; null fails,
    // and a missing member stays Body.
    reader.Read("costType", record.CostType);
    reader.Read("costToUnlock", record.CostToUnlock);
    reader.Read("gemCostToUnlock", record.GemCostToUnlock);
}

void ReadJson(JsonObjectReader& reader, Building& record) {
    reader.Read("building_id", record.BuildingId);
    reader.Read("building_name", record.BuildingName);
    reader.Read("building_map_area_unlock", record.BuildingMapAreaUnlock);
    reader.Read("building_map_area_node_unlock", record.BuildingMapAreaNodeUnlock);
    reader.Read("cooldown_time_in_seconds", record.CooldownTimeInSeconds);
    reader.Read("inventory_slots", record.InventorySlots);
    reader.Read("spawn_energy_cost", record.SpawnEnergyCost);
    reader.Read("levelSettings", record.LevelSettings);
}

void ReadJson(JsonObjectReader& reader, Map& record) {
    reader.Read("jsonID", record.JsonId);
    // The field's type sets the range: 2147483648 is accepted here because the field is 64-bit.
    reader.Read("jsonLastUpdate", record.JsonLastUpdate);
    reader.Read("map_experience_reward_per_branch_id_level",
                record.MapExperienceRewardPerBranchIdLevel);
    reader.Read("mapArea", record.MapArea);
    reader.Read("buildings", record.Buildings);
}

ParseResult<Map> ParseMap(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<Map>(text, fileName);
}

}  // namespace wagtide
