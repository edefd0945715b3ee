#pragma once

#include "game/catalogue/Enums.h"
#include "game/catalogue/ParseResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class JsonObjectReader;

// One in-app product.
struct StorePurchaseOption {
    std::string StorePurchaseName;              // "store_purchase_name"
    std::string StorePurchaseDescription;       // "store_purchase_description"
    std::string StorePurchaseIosReference;      // "store_purchase_ios_reference"
    std::string StorePurchaseAndroidReference;  // "store_purchase_android_reference"
    std::int32_t StorePurchaseReward = 0;       // "store_purchase_reward"
};

// In-app products grouped by what they give.
struct StoreIapPurchaseOption {
    ShopOptionType StorePurchaseOptionType =
        ShopOptionType::Energy;                             // "store_purchase_option_type"
    std::vector<StorePurchaseOption> StorePurchaseOptions;  // "store_purchase_options"
};

// A candidate of a daily offer slot.
struct DailyShopItemOption {
    std::int32_t ItemId = 0;          // "item_id"
    std::int32_t GemsChance = 0;      // "gems_chance": percentage priced in gems
    std::int32_t ItemPriceCoins = 0;  // "item_price_coins"
    std::int32_t ItemPriceGems = 0;   // "item_price_gems"
};

// One daily offer slot.
struct DailyShopOffer {
    DailyShopOfferTypes DailyShopOfferType =
        DailyShopOfferTypes::Currency;                      // "daily_shop_offer_type"
    std::int32_t DailyShopMaxItemCount = 0;                 // "daily_shop_max_item_count"
    std::vector<DailyShopItemOption> DailyShopItemOptions;  // "daily_shop_item_options"
};

// A candidate of a wheel segment.
struct Option {
    std::int32_t ItemId = 0;       // "item_id"
    std::int32_t RewardCount = 0;  // "reward_count"
};

// One segment of the wheel of fortune.
struct SpinningWheel {
    std::string OfferType;        // "offer_type"
    std::int32_t Chance = 0;      // "chance": chance weight
    std::vector<Option> Options;  // "options"
};

// File "list_store".
struct StoreSettings {
    std::string JsonId;                           // "jsonID"
    std::int32_t JsonLastUpdate = 0;              // "jsonLastUpdate"
    std::int32_t DailyEnergyGemsAmount = 0;       // "daily_energy_gems_amount"
    std::int32_t DailyEnergyAdsMaxCount = 0;      // "daily_energy_ads_max_count"
    std::int32_t DailyEnergyAdsEnergyAmount = 0;  // "daily_energy_ads_energy_amount"
    std::vector<StoreIapPurchaseOption> StoreIapPurchaseOptions;  // "store_iap_purchase_options"
    std::vector<DailyShopOffer> DailyShopOffers;                  // "daily_shop_offers"
    std::vector<wagtide::SpinningWheel> SpinningWheel;            // "spinning_wheel"
};

void ReadJson(JsonObjectReader& reader, StorePurchaseOption& record);
void ReadJson(JsonObjectReader& reader, StoreIapPurchaseOption& record);
void ReadJson(JsonObjectReader& reader, DailyShopItemOption& record);
void ReadJson(JsonObjectReader& reader, DailyShopOffer& record);
void ReadJson(JsonObjectReader& reader, Option& record);
void ReadJson(JsonObjectReader& reader, wagtide::SpinningWheel& record);
void ReadJson(JsonObjectReader& reader, StoreSettings& record);

ParseResult<StoreSettings> ParseStoreSettings(std::string_view text,
                                              std::string_view fileName = "list_store");

}  // namespace wagtide
