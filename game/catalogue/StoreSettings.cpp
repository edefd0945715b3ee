/*
 * Reads the store JSON into a StoreSettings record. Three nested lists hang below it: in-app
 * products inside their groups, item candidates inside daily offers, and options inside wheel
 * segments. Each level has its own ReadJson overload, chosen by the record type, and
 * ParseStoreSettings returns the complete record or an error.
 */
#include "game/catalogue/StoreSettings.h"

#include "game/catalogue/JsonRead.h"

namespace wagtide {

void ReadJson(JsonObjectReader& reader, StorePurchaseOption& record) {
    reader.Read("store_purchase_name", record.StorePurchaseName);
    reader.Read("store_purchase_description", record.StorePurchaseDescription);
    reader.Read("store_purchase_ios_reference", record.StorePurchaseIosReference);
    reader.Read("store_purchase_android_reference", record.StorePurchaseAndroidReference);
    reader.Read("store_purchase_reward", record.StorePurchaseReward);
}

void ReadJson(JsonObjectReader& reader, StoreIapPurchaseOption& record) {
    reader.Read("store_purchase_option_type", record.StorePurchaseOptionType);
    reader.Read("store_purchase_options", record.StorePurchaseOptions);
}

void ReadJson(JsonObjectReader& reader, DailyShopItemOption& record) {
    reader.Read("item_id", record.ItemId);
    // Both prices are read whatever the chance is, because either currency may be picked later. A
    // value of 30 stands for gems in 30 of 100 cases.
    reader.Read("gems_chance", record.GemsChance);
    reader.Read("item_price_coins", record.ItemPriceCoins);
    reader.Read("item_price_gems", record.ItemPriceGems);
}

void ReadJson(JsonObjectReader& reader, DailyShopOffer& record) {
    reader.Read("daily_shop_offer_type", record.DailyShopOfferType);
    reader.Read("daily_shop_max_item_count", record.DailyShopMaxItemCount);
    reader.Read("daily_shop_item_options", record.DailyShopItemOptions);
}

void ReadJson(JsonObjectReader& reader, Option& record) {
    reader.Read("item_id", record.ItemId);
    reader.Read("reward_count", record.RewardCount);
}

void ReadJson(JsonObjectReader& reader, wagtide::SpinningWheel& record) {
    // This type is kept as plain text, while the types of daily offers and in-app groups are
    // enums, so a new word here needs no new enum value.
    reader.Read("offer_type", record.OfferType);
    // A weight counts against the sum of the weights: two segments with 1 and 3 come up in one and
    // three of four spins on average.
    reader.Read("chance", record.Chance);
    reader.Read("options", record.Options);
}

void ReadJson(JsonObjectReader& reader, StoreSettings& record) {
    reader.Read("jsonID", record.JsonId);
    reader.Read("jsonLastUpdate", record.JsonLastUpdate);
    reader.Read("daily_energy_gems_amount", record.DailyEnergyGemsAmount);
    reader.Read("daily_energy_ads_max_count", record.DailyEnergyAdsMaxCount);
    reader.Read("daily_energy_ads_energy_amount", record.DailyEnergyAdsEnergyAmount);
    reader.Read("store_iap_purchase_options", record.StoreIapPurchaseOptions);
    reader.Read("daily_shop_offers", record.DailyShopOffers);
    reader.Read("spinning_wheel", record.SpinningWheel);
}

ParseResult<StoreSettings> ParseStoreSettings(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<StoreSettings>(text, fileName);
}

}  // namespace wagtide
