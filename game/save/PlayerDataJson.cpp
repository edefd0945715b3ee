#include "game/save/PlayerDataJson.h"

#include "game/catalogue/JsonRead.h"
#include "game/save/SaveJsonWriting.h"

namespace wagtide {

using savejson::OrderedJson;
using savejson::WriteValue;

// Readers and writers of the records, found by the list and optional rules through
// argument-dependent lookup. Reading follows the content reading rules (JsonRead.h).

void ReadJson(JsonObjectReader& reader, PlayerDataMergeItem& r) {
    reader.Read("PanelId", r.PanelId);
    reader.Read("ItemId", r.ItemId);
    reader.Read("Disabled", r.Disabled);
    reader.Read("ItemLockStatus", r.ItemLockStatus);
    reader.Read("CooldownTime", r.CooldownTime);
    reader.Read("TotalSpawnCount", r.TotalSpawnCount);
    reader.Read("UnlockTimeStart", r.UnlockTimeStart);
    reader.Read("TimeUnlocked", r.TimeUnlocked);
}

static OrderedJson WriteValue(const PlayerDataMergeItem& r) {
    OrderedJson o = OrderedJson::object();
    o["PanelId"] = WriteValue(r.PanelId);
    o["ItemId"] = WriteValue(r.ItemId);
    o["Disabled"] = WriteValue(r.Disabled);
    o["ItemLockStatus"] = WriteValue(r.ItemLockStatus);
    o["CooldownTime"] = WriteValue(r.CooldownTime);
    o["TotalSpawnCount"] = WriteValue(r.TotalSpawnCount);
    o["UnlockTimeStart"] = WriteValue(r.UnlockTimeStart);
    o["TimeUnlocked"] = WriteValue(r.TimeUnlocked);
    return o;
}

void ReadJson(JsonObjectReader& reader, InventorySlot& r) {
    reader.Read("containsItem", r.ContainsItem);
    reader.Read("inventorySlotMergeItemContained", r.InventorySlotMergeItemContained);
}

static OrderedJson WriteValue(const InventorySlot& r) {
    OrderedJson o = OrderedJson::object();
    o["containsItem"] = WriteValue(r.ContainsItem);
    o["inventorySlotMergeItemContained"] = WriteValue(r.InventorySlotMergeItemContained);
    return o;
}

void ReadJson(JsonObjectReader& reader, PlayerSessionData& r) {
    reader.Read("DayInUnix", r.DayInUnix);
    reader.Read("SessionLength", r.SessionLength);
}

static OrderedJson WriteValue(const PlayerSessionData& r) {
    OrderedJson o = OrderedJson::object();
    o["DayInUnix"] = WriteValue(r.DayInUnix);
    o["SessionLength"] = WriteValue(r.SessionLength);
    return o;
}

void ReadJson(JsonObjectReader& reader, PuppyQuestItem& r) {
    reader.Read("questItemIdRequired", r.questItemIdRequired);
    reader.Read("questItemIdTotalRequired", r.questItemIdTotalRequired);
    reader.Read("questItemHighlightedBefore", r.questItemHighlightedBefore);
    reader.Read("questItemAcquired", r.questItemAcquired);
}

static OrderedJson WriteValue(const PuppyQuestItem& r) {
    OrderedJson o = OrderedJson::object();
    o["questItemIdRequired"] = WriteValue(r.questItemIdRequired);
    o["questItemIdTotalRequired"] = WriteValue(r.questItemIdTotalRequired);
    o["questItemHighlightedBefore"] = WriteValue(r.questItemHighlightedBefore);
    o["questItemAcquired"] = WriteValue(r.questItemAcquired);
    return o;
}

void ReadJson(JsonObjectReader& reader, PuppyQuest& r) {
    reader.Read("puppyQuestType", r.QuestType);
    reader.Read("puppyQuestTypeAchieved", r.puppyQuestTypeAchieved);
    reader.Read("puppyQuestItems", r.puppyQuestItems);
}

static OrderedJson WriteValue(const PuppyQuest& r) {
    OrderedJson o = OrderedJson::object();
    o["puppyQuestType"] = WriteValue(r.QuestType);
    o["puppyQuestTypeAchieved"] = WriteValue(r.puppyQuestTypeAchieved);
    o["puppyQuestItems"] = WriteValue(r.puppyQuestItems);
    return o;
}

void ReadJson(JsonObjectReader& reader, PlayerPuppy& r) {
    reader.Read("puppyId", r.puppyId);
    reader.Read("puppyType", r.puppyType);
    reader.Read("puppyName", r.puppyName);
    reader.Read("puppyLevel", r.puppyLevel);
    reader.Read("puppyHeart", r.puppyCurrentHeartPoints);
    reader.Read("puppyMind", r.puppyCurrentMindPoints);
    reader.Read("puppyBody", r.puppyCurrentBodyPoints);
    reader.Read("puppyExperiencePoints", r.puppyExperiencePoints);
    reader.Read("puppyRewardClaimed", r.puppyRewardClaimed);
    reader.Read("puppyQuests", r.puppyQuests);
}

static OrderedJson WriteValue(const PlayerPuppy& r) {
    OrderedJson o = OrderedJson::object();
    o["puppyId"] = WriteValue(r.puppyId);
    o["puppyType"] = WriteValue(r.puppyType);
    o["puppyName"] = WriteValue(r.puppyName);
    o["puppyLevel"] = WriteValue(r.puppyLevel);
    o["puppyHeart"] = WriteValue(r.puppyCurrentHeartPoints);
    o["puppyMind"] = WriteValue(r.puppyCurrentMindPoints);
    o["puppyBody"] = WriteValue(r.puppyCurrentBodyPoints);
    o["puppyExperiencePoints"] = WriteValue(r.puppyExperiencePoints);
    o["puppyRewardClaimed"] = WriteValue(r.puppyRewardClaimed);
    o["puppyQuests"] = WriteValue(r.puppyQuests);
    return o;
}

void ReadJson(JsonObjectReader& reader, PlayerMapAreaNode& r) {
    reader.Read("mapNodeId", r.MapAreaNodeId);
    reader.Read("nodeCompleted", r.MapAreaNodeCompleted);
    reader.Read("mapNodeRewardClaimed", r.MapAreaNodeRewardClaimed);
    reader.Read("mapAreaNodeActive", r.MapAreaNodeActive);
    reader.Read("mapAreaNodeUnlocked", r.MapAreaNodeUnlocked);
    reader.Read("mapNodeNextAreaUnlocked", r.MapAreaNodeNextAreaUnlocked);
    reader.Read("itemsHandedIn", r.ItemsHandedIn);
}

static OrderedJson WriteValue(const PlayerMapAreaNode& r) {
    OrderedJson o = OrderedJson::object();
    o["mapNodeId"] = WriteValue(r.MapAreaNodeId);
    o["nodeCompleted"] = WriteValue(r.MapAreaNodeCompleted);
    o["mapNodeRewardClaimed"] = WriteValue(r.MapAreaNodeRewardClaimed);
    o["mapAreaNodeActive"] = WriteValue(r.MapAreaNodeActive);
    o["mapAreaNodeUnlocked"] = WriteValue(r.MapAreaNodeUnlocked);
    o["mapNodeNextAreaUnlocked"] = WriteValue(r.MapAreaNodeNextAreaUnlocked);
    o["itemsHandedIn"] = WriteValue(r.ItemsHandedIn);
    return o;
}

void ReadJson(JsonObjectReader& reader, PlayerMapArea& r) {
    reader.Read("mapAreaNodes", r.MapAreaNodes);
    reader.Read("unlockedMapAreaNodes", r.UnlockedMapAreaNodes);
    reader.Read("mapId", r.MapAreaId);
    reader.Read("mapActive", r.MapActive);
    reader.Read("mapIntroductionRead", r.MapIntroductionRead);
    reader.Read("mapUnlocked", r.MapUnlocked);
    reader.Read("mapAreaCompleted", r.MapAreaCompleted);
    reader.Read("mapAreaRewardClaimed", r.MapAreaRewardClaimed);
}

static OrderedJson WriteValue(const PlayerMapArea& r) {
    OrderedJson o = OrderedJson::object();
    o["mapAreaNodes"] = WriteValue(r.MapAreaNodes);
    o["unlockedMapAreaNodes"] = WriteValue(r.UnlockedMapAreaNodes);
    o["mapId"] = WriteValue(r.MapAreaId);
    o["mapActive"] = WriteValue(r.MapActive);
    o["mapIntroductionRead"] = WriteValue(r.MapIntroductionRead);
    o["mapUnlocked"] = WriteValue(r.MapUnlocked);
    o["mapAreaCompleted"] = WriteValue(r.MapAreaCompleted);
    o["mapAreaRewardClaimed"] = WriteValue(r.MapAreaRewardClaimed);
    return o;
}

void ReadJson(JsonObjectReader& reader, PlayerBuilding& r) {
    reader.Read("buildingId", r.BuildingId);
    reader.Read("buildingType", r.BuildingType);
    reader.Read("lastUpdate", r.LastUpdate);
    reader.Read("upgradeLevel", r.UpgradeLevel);
    reader.Read("currentlyGenerating", r.CurrentlyGeneratingIndex);
    reader.Read("inventorySlots", r.InventorySlots);
    reader.Read("lastRefresh", r.LastRefresh);
}

static OrderedJson WriteValue(const PlayerBuilding& r) {
    OrderedJson o = OrderedJson::object();
    o["buildingId"] = WriteValue(r.BuildingId);
    o["buildingType"] = WriteValue(r.BuildingType);
    o["lastUpdate"] = WriteValue(r.LastUpdate);
    o["upgradeLevel"] = WriteValue(r.UpgradeLevel);
    o["currentlyGenerating"] = WriteValue(r.CurrentlyGeneratingIndex);
    o["inventorySlots"] = WriteValue(r.InventorySlots);
    o["lastRefresh"] = WriteValue(r.LastRefresh);
    return o;
}

void ReadJson(JsonObjectReader& reader, PlayerDailyShopOffer& r) {
    reader.Read("shopOfferType", r.ShopOfferType);
    reader.Read("itemId", r.ItemId);
    reader.Read("currencyType", r.CurrencyType);
    reader.Read("currencyCost", r.CurrencyCost);
    reader.Read("totalPurchased", r.TotalPurchased);
    reader.Read("maxItemCount", r.MaxItemCount);
    reader.Read("rewardCount", r.RewardCount);
    reader.Read("storeOfferJsonIndex", r.StoreOfferJsonIndex);
}

static OrderedJson WriteValue(const PlayerDailyShopOffer& r) {
    OrderedJson o = OrderedJson::object();
    o["shopOfferType"] = WriteValue(r.ShopOfferType);
    o["itemId"] = WriteValue(r.ItemId);
    o["currencyType"] = WriteValue(r.CurrencyType);
    o["currencyCost"] = WriteValue(r.CurrencyCost);
    o["totalPurchased"] = WriteValue(r.TotalPurchased);
    o["maxItemCount"] = WriteValue(r.MaxItemCount);
    o["rewardCount"] = WriteValue(r.RewardCount);
    o["storeOfferJsonIndex"] = WriteValue(r.StoreOfferJsonIndex);
    return o;
}

void ReadJson(JsonObjectReader& reader, CustomAnalyticsEventType& r) {
    reader.Read("eventDate", r.EventDate);
    reader.Read("eventName", r.EventName);
}

static OrderedJson WriteValue(const CustomAnalyticsEventType& r) {
    OrderedJson o = OrderedJson::object();
    o["eventDate"] = WriteValue(r.EventDate);
    o["eventName"] = WriteValue(r.EventName);
    return o;
}

void ReadJson(JsonObjectReader& reader, JsonPlayerData& r) {
    reader.Read("inAppPurchases", r.InAppPurchases);
    reader.Read("userRecovery", r.UserRecovery);
    reader.Read("termsAccepted", r.TermsAndPrivacyPolicyAccepted);
    reader.Read("firstLaunch", r.FirstLaunch);
    reader.Read("tutorialCompleted", r.TutorialCompleted);
    reader.Read("tutorialStepsCompleted", r.TutorialStepsCompleted);
    reader.Read("languageSelected", r.LanguageSelected);
    reader.Read("lastLogin", r.LastLogin);
    reader.Read("dailySessions", r.DailySessions);
    reader.Read("lastEnergyCheck", r.LastEnergyCheck);
    reader.Read("sessionStartTime", r.SessionStartTime);
    reader.Read("playerCurrentCoins", r.PlayerCurrentCoins);
    reader.Read("playerCurrentGems", r.PlayerCurrentGems);
    reader.Read("playerCurrentExperience", r.PlayerCurrentExperience);
    reader.Read("playerCurrentEnergy", r.PlayerCurrentEnergy);
    reader.Read("playerCurrentXp", r.PlayerCurrentXp);
    reader.Read("playerCurrentLevel", r.PlayerCurrentLevel);
    reader.Read("playerLevelUpRewardClaimed", r.playerLevelUpRewardClaimed);
    reader.Read("PlayerInventorySlots", r.PlayerInventorySlots);
    reader.Read("playerPuppies", r.PlayerPuppies);
    reader.Read("playerReadyToSpawnMergeItemList", r.PlayerReadyToSpawnMergeItemList);
    reader.Read("playerMergeItems", r.PlayerMergeItems);
    reader.Read("playerMergeItemsIdObtained", r.PlayerMergeItemsIdObtained);
    reader.Read("totalShopGemsEnergyClaim", r.TotalShopGemsEnergyClaim);
    reader.Read("notificationRequestAccepted", r.NotificationRequestAccepted);
    reader.Read("totalShopAdsEnergyClaim", r.TotalShopAdsEnergyClaim);
    reader.Read("DailyPiggyBankClaim", r.DailyPiggyBankClaim);
    reader.Read("lastShopReset", r.LastShopReset);
    reader.Read("lastResetLocalDay", r.LastResetLocalDay);
    reader.Read("dailyShopOffers", r.DailyShopOffers);
    reader.Read("unlockStarted", r.UnlockStarted);
    reader.Read("mainAudioVolume", r.MainAudioVolume);
    reader.Read("backGroundAudioVolume", r.BackGroundAudioVolume);
    reader.Read("sfxAudioVolume", r.SfxAudioVolume);
    reader.Read("totalSpawned", r.TotalSpawned);
    reader.Read("notificationRequestShown", r.NotificationRequestShown);
    reader.Read("wheelClaimed", r.WheelClaimed);
    reader.Read("initialWheelWaitCompleted", r.InitialWheelWaitCompleted);
    reader.Read("wheelPrizePending", r.WheelPrizePending);
    reader.Read("playerMapAreas", r.PlayerMapAreas);
    reader.Read("playerBuildings", r.PlayerBuildings);
    reader.Read("creditedPurchases", r.CreditedPurchases);
}

static OrderedJson WriteRecord(const JsonPlayerData& r) {
    OrderedJson o = OrderedJson::object();
    o["inAppPurchases"] = WriteValue(r.InAppPurchases);
    o["userRecovery"] = WriteValue(r.UserRecovery);
    o["termsAccepted"] = WriteValue(r.TermsAndPrivacyPolicyAccepted);
    o["firstLaunch"] = WriteValue(r.FirstLaunch);
    o["tutorialCompleted"] = WriteValue(r.TutorialCompleted);
    o["tutorialStepsCompleted"] = WriteValue(r.TutorialStepsCompleted);
    o["languageSelected"] = WriteValue(r.LanguageSelected);
    o["lastLogin"] = WriteValue(r.LastLogin);
    o["dailySessions"] = WriteValue(r.DailySessions);
    o["lastEnergyCheck"] = WriteValue(r.LastEnergyCheck);
    o["sessionStartTime"] = WriteValue(r.SessionStartTime);
    o["playerCurrentCoins"] = WriteValue(r.PlayerCurrentCoins);
    o["playerCurrentGems"] = WriteValue(r.PlayerCurrentGems);
    o["playerCurrentExperience"] = WriteValue(r.PlayerCurrentExperience);
    o["playerCurrentEnergy"] = WriteValue(r.PlayerCurrentEnergy);
    o["playerCurrentXp"] = WriteValue(r.PlayerCurrentXp);
    o["playerCurrentLevel"] = WriteValue(r.PlayerCurrentLevel);
    o["playerLevelUpRewardClaimed"] = WriteValue(r.playerLevelUpRewardClaimed);
    o["PlayerInventorySlots"] = WriteValue(r.PlayerInventorySlots);
    o["playerPuppies"] = WriteValue(r.PlayerPuppies);
    o["playerReadyToSpawnMergeItemList"] = WriteValue(r.PlayerReadyToSpawnMergeItemList);
    o["playerMergeItems"] = WriteValue(r.PlayerMergeItems);
    o["playerMergeItemsIdObtained"] = WriteValue(r.PlayerMergeItemsIdObtained);
    o["totalShopGemsEnergyClaim"] = WriteValue(r.TotalShopGemsEnergyClaim);
    o["notificationRequestAccepted"] = WriteValue(r.NotificationRequestAccepted);
    o["totalShopAdsEnergyClaim"] = WriteValue(r.TotalShopAdsEnergyClaim);
    o["DailyPiggyBankClaim"] = WriteValue(r.DailyPiggyBankClaim);
    o["lastShopReset"] = WriteValue(r.LastShopReset);
    o["lastResetLocalDay"] = WriteValue(r.LastResetLocalDay);
    o["dailyShopOffers"] = WriteValue(r.DailyShopOffers);
    o["unlockStarted"] = WriteValue(r.UnlockStarted);
    o["mainAudioVolume"] = WriteValue(r.MainAudioVolume);
    o["backGroundAudioVolume"] = WriteValue(r.BackGroundAudioVolume);
    o["sfxAudioVolume"] = WriteValue(r.SfxAudioVolume);
    o["totalSpawned"] = WriteValue(r.TotalSpawned);
    o["notificationRequestShown"] = WriteValue(r.NotificationRequestShown);
    o["wheelClaimed"] = WriteValue(r.WheelClaimed);
    o["initialWheelWaitCompleted"] = WriteValue(r.InitialWheelWaitCompleted);
    o["wheelPrizePending"] = WriteValue(r.WheelPrizePending);
    o["playerMapAreas"] = WriteValue(r.PlayerMapAreas);
    o["playerBuildings"] = WriteValue(r.PlayerBuildings);
    o["creditedPurchases"] = WriteValue(r.CreditedPurchases);
    return o;
}

std::string PlayerDataToJson(const JsonPlayerData& record) {
    return WriteRecord(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

engine::JsonLimits SaveJsonLimits() {
    engine::JsonLimits limits;
    limits.maxBytes = 64u << 20;
    limits.maxDepth = 64;
    limits.maxMembers = 2000000;
    limits.maxValues = 8000000;
    return limits;
}

ParseResult<JsonPlayerData> ParsePlayerData(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<JsonPlayerData>(text, fileName, {}, SaveJsonLimits());
}

}  // namespace wagtide
