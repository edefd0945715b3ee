/*
 * Maps the JSON names of the merge item file onto its records, from the top-level list down to the
 * spawn entries and origins inside an item. ParseMergeItems starts the read through
 * ParseJsonRecord, and the nested lists find their ReadJson overload by element type. The order of
 * the Read calls does not affect the result, as each looks up its member by name.
 */
#include "game/catalogue/MergeItems.h"

#include "game/catalogue/JsonRead.h"

namespace wagtide {

// Serves three lists of MergeItem: products after a merge, drops on expiry and generator products.
// A member added here becomes readable in all of them.
void ReadJson(JsonObjectReader& reader, Item& record) {
    reader.Read("item_id", record.ItemId);
    reader.Read("item_spawn_count", record.ItemSpawnCount);
    reader.Read("item_lock_status", record.ItemLockStatus);
    reader.Read("item_spawn_chance", record.ItemSpawnChance);
}

void ReadJson(JsonObjectReader& reader, wagtide::ComesFrom& record) {
    reader.Read("origin_type", record.OriginType);
    reader.Read("origin_id", record.OriginId);
}

void ReadJson(JsonObjectReader& reader, MergeItem& record) {
    reader.Read("item_id", record.ItemId);
    reader.Read("branch_id", record.BranchId);
    reader.Read("branch_item_id", record.BranchItemId);
    reader.Read("item_name", record.ItemName);
    reader.Read("item_description", record.ItemDescription);
    reader.Read("default_image", record.DefaultImage);
    reader.Read("image_last_update", record.ImageLastUpdate);
    reader.Read("image_url", record.ImageUrl);
    reader.Read("custom_sale_value", record.CustomSaleValue);
    reader.Read("comes_from", record.ComesFrom);
    reader.Read("custom_sell_value_amount", record.CustomSellValueAmount);
    reader.Read("consumable", record.Consumable);
    reader.Read("consumable_type", record.ConsumableType);
    reader.Read("consumable_value", record.ConsumableValue);
    reader.Read("custom_spawn_after_merge", record.CustomSpawnAfterMerge);
    reader.Read("custom_spawn_after_merge_items", record.CustomSpawnAfterMergeItems);
    reader.Read("expire", record.Expire);
    reader.Read("expire_time", record.ExpireTime);
    // Flags and their data are read independently: expire_drop_items is filled even when
    // expire_drop is false, so a non-empty list does not show that the drop is on.
    reader.Read("expire_drop", record.ExpireDrop);
    reader.Read("expire_drop_items", record.ExpireDropItems);
    reader.Read("item_delay_before_use", record.ItemDelayBeforeUse);
    reader.Read("limited_spawn_count", record.LimitedSpawnCount);
    reader.Read("limited_spawn_total", record.LimitedSpawnTotal);
    reader.Read("limited_spawn_death_after_max_spawned", record.LimitedSpawnDeathAfterMaxSpawned);
    reader.Read("item_spawn", record.ItemSpawn);
    reader.Read("item_spawn_cycle_count", record.ItemSpawnCycleCount);
    reader.Read("item_spawn_cycle_recharge_time", record.ItemSpawnCycleRechargeTime);
    reader.Read("item_spawn_cycle_replenish_amount", record.ItemSpawnCycleReplenishAmount);
    reader.Read("item_spawn_energy_cost", record.ItemSpawnEnergyCost);
    reader.Read("item_spawn_items", record.ItemSpawnItems);
}

void ReadJson(JsonObjectReader& reader, MergeItems& record) {
    reader.Read("jsonID", record.JsonId);
    // A 32-bit field, unlike its namesake in Map: a value above 2147483647 fails the whole text.
    reader.Read("jsonLastUpdate", record.JsonLastUpdate);
    // Elements keep their order in the text, and a failure names the index from 0, as in
    // "mergeItems[4].item_spawn_items[0].item_id".
    reader.Read("mergeItems", record.MergeItemsData);
}

ParseResult<MergeItems> ParseMergeItems(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<MergeItems>(text, fileName);
}

}  // namespace wagtide
