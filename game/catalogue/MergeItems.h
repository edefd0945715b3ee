#pragma once

#include "game/catalogue/Enums.h"
#include "game/catalogue/ParseResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class JsonObjectReader;

// One possible product of a generator, or a listed item.
struct Item {
    std::int32_t ItemId = 0;                                          // "item_id"
    std::int32_t ItemSpawnCount = 0;                                  // "item_spawn_count"
    wagtide::ItemLockStatus ItemLockStatus = ItemLockStatus::Cobweb;  // "item_lock_status"
    std::int32_t ItemSpawnChance = 0;                                 // "item_spawn_chance"
};

// A source of an item shown in the branch view: a building or another merge item.
struct ComesFrom {
    wagtide::OriginType OriginType = OriginType::Building;  // "origin_type"
    std::int32_t OriginId = 0;                              // "origin_id"
};

// One merge item: identity, branch and level, selling, consumable effect, generator behaviour.
struct MergeItem {
    std::int32_t ItemId = 0;                    // "item_id": equals the position in the list
    std::int32_t BranchId = 0;                  // "branch_id"
    std::int32_t BranchItemId = 0;              // "branch_item_id": the level, 0 for the lowest
    std::string ItemName;                       // "item_name": editor name
    std::string ItemDescription;                // "item_description": editor description
    bool DefaultImage = false;                  // "default_image"
    std::int32_t ImageLastUpdate = 0;           // "image_last_update"
    std::string ImageUrl;                       // "image_url"
    bool CustomSaleValue = false;               // "custom_sale_value"
    std::vector<wagtide::ComesFrom> ComesFrom;  // "comes_from"
    std::int32_t CustomSellValueAmount = 0;     // "custom_sell_value_amount"
    bool Consumable = false;                    // "consumable"
    wagtide::ConsumableType ConsumableType = ConsumableType::Coins;  // "consumable_type"
    std::int32_t ConsumableValue = 0;                                // "consumable_value"
    bool CustomSpawnAfterMerge = false;                              // "custom_spawn_after_merge"
    std::vector<Item> CustomSpawnAfterMergeItems;    // "custom_spawn_after_merge_items"
    bool Expire = false;                             // "expire"
    std::int32_t ExpireTime = 0;                     // "expire_time"
    bool ExpireDrop = false;                         // "expire_drop"
    std::vector<Item> ExpireDropItems;               // "expire_drop_items"
    std::int32_t ItemDelayBeforeUse = 0;             // "item_delay_before_use"
    bool LimitedSpawnCount = false;                  // "limited_spawn_count"
    std::int32_t LimitedSpawnTotal = 0;              // "limited_spawn_total"
    bool LimitedSpawnDeathAfterMaxSpawned = false;   // "limited_spawn_death_after_max_spawned"
    bool ItemSpawn = false;                          // "item_spawn": the item is a generator
    std::int32_t ItemSpawnCycleCount = 0;            // "item_spawn_cycle_count"
    std::int32_t ItemSpawnCycleRechargeTime = 0;     // "item_spawn_cycle_recharge_time"
    std::int32_t ItemSpawnCycleReplenishAmount = 0;  // "item_spawn_cycle_replenish_amount"
    std::int32_t ItemSpawnEnergyCost = 0;            // "item_spawn_energy_cost"
    std::vector<Item> ItemSpawnItems;                // "item_spawn_items"
};

// File "list_merge_items": every item; the item with id n is at position n.
struct MergeItems {
    std::string JsonId;                     // "jsonID"
    std::int32_t JsonLastUpdate = 0;        // "jsonLastUpdate"
    std::vector<MergeItem> MergeItemsData;  // "mergeItems"
};

void ReadJson(JsonObjectReader& reader, Item& record);
void ReadJson(JsonObjectReader& reader, wagtide::ComesFrom& record);
void ReadJson(JsonObjectReader& reader, MergeItem& record);
void ReadJson(JsonObjectReader& reader, MergeItems& record);

ParseResult<MergeItems> ParseMergeItems(std::string_view text,
                                        std::string_view fileName = "list_merge_items");

}  // namespace wagtide
