#include "game/save/PlayerDataJson.h"

#include "game/save/SaveJsonValues.h"

namespace wagtide {

using savejson::Json;
using savejson::OrderedJson;
using savejson::ReadMember;
using savejson::RequireObject;
using savejson::WriteValue;

// Readers and writers of the nested records. They live in this namespace so that the list and
// optional rules find them by argument-dependent lookup.

static void ReadValue(const Json& v, PlayerDataMergeItem& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "PanelId", r.PanelId, at);
    ReadMember(v, "ItemId", r.ItemId, at);
    ReadMember(v, "Disabled", r.Disabled, at);
    ReadMember(v, "ItemLockStatus", r.ItemLockStatus, at);
    ReadMember(v, "CooldownTime", r.CooldownTime, at);
    ReadMember(v, "TotalSpawnCount", r.TotalSpawnCount, at);
    ReadMember(v, "UnlockTimeStart", r.UnlockTimeStart, at);
    ReadMember(v, "TimeUnlocked", r.TimeUnlocked, at);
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

static void ReadValue(const Json& v, InventorySlot& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "containsItem", r.ContainsItem, at);
    ReadMember(v, "inventorySlotMergeItemContained", r.InventorySlotMergeItemContained, at);
}

static OrderedJson WriteValue(const InventorySlot& r) {
    OrderedJson o = OrderedJson::object();
    o["containsItem"] = WriteValue(r.ContainsItem);
    o["inventorySlotMergeItemContained"] = WriteValue(r.InventorySlotMergeItemContained);
    return o;
}

static void ReadValue(const Json& v, PlayerSessionData& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "DayInUnix", r.DayInUnix, at);
    ReadMember(v, "SessionLength", r.SessionLength, at);
}

static OrderedJson WriteValue(const PlayerSessionData& r) {
    OrderedJson o = OrderedJson::object();
    o["DayInUnix"] = WriteValue(r.DayInUnix);
    o["SessionLength"] = WriteValue(r.SessionLength);
    return o;
}

static void ReadValue(const Json& v, PuppyQuestItem& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "questItemIdRequired", r.questItemIdRequired, at);
    ReadMember(v, "questItemIdTotalRequired", r.questItemIdTotalRequired, at);
    ReadMember(v, "questItemHighlightedBefore", r.questItemHighlightedBefore, at);
    ReadMember(v, "questItemAcquired", r.questItemAcquired, at);
}

static OrderedJson WriteValue(const PuppyQuestItem& r) {
    OrderedJson o = OrderedJson::object();
    o["questItemIdRequired"] = WriteValue(r.questItemIdRequired);
    o["questItemIdTotalRequired"] = WriteValue(r.questItemIdTotalRequired);
    o["questItemHighlightedBefore"] = WriteValue(r.questItemHighlightedBefore);
    o["questItemAcquired"] = WriteValue(r.questItemAcquired);
    return o;
}

static void ReadValue(const Json& v, PuppyQuest& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "puppyQuestType", r.QuestType, at);
    ReadMember(v, "puppyQuestTypeAchieved", r.puppyQuestTypeAchieved, at);
    ReadMember(v, "puppyQuestItems", r.puppyQuestItems, at);
}

static OrderedJson WriteValue(const PuppyQuest& r) {
    OrderedJson o = OrderedJson::object();
    o["puppyQuestType"] = WriteValue(r.QuestType);
    o["puppyQuestTypeAchieved"] = WriteValue(r.puppyQuestTypeAchieved);
    o["puppyQuestItems"] = WriteValue(r.puppyQuestItems);
    return o;
}

static void ReadValue(const Json& v, PlayerPuppy& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "puppyId", r.puppyId, at);
    ReadMember(v, "puppyType", r.puppyType, at);
    ReadMember(v, "puppyName", r.puppyName, at);
    ReadMember(v, "puppyLevel", r.puppyLevel, at);
    ReadMember(v, "puppyHeart", r.puppyCurrentHeartPoints, at);
    ReadMember(v, "puppyMind", r.puppyCurrentMindPoints, at);
    ReadMember(v, "puppyBody", r.puppyCurrentBodyPoints, at);
    ReadMember(v, "puppyExperiencePoints", r.puppyExperiencePoints, at);
    ReadMember(v, "puppyRewardClaimed", r.puppyRewardClaimed, at);
    ReadMember(v, "puppyQuests", r.puppyQuests, at);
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

static void ReadValue(const Json& v, PlayerMapAreaNode& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "mapNodeId", r.MapAreaNodeId, at);
    ReadMember(v, "nodeCompleted", r.MapAreaNodeCompleted, at);
    ReadMember(v, "mapNodeRewardClaimed", r.MapAreaNodeRewardClaimed, at);
    ReadMember(v, "mapAreaNodeActive", r.MapAreaNodeActive, at);
    ReadMember(v, "mapAreaNodeUnlocked", r.MapAreaNodeUnlocked, at);
    ReadMember(v, "mapNodeNextAreaUnlocked", r.MapAreaNodeNextAreaUnlocked, at);
    ReadMember(v, "itemsHandedIn", r.ItemsHandedIn, at);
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

static void ReadValue(const Json& v, PlayerMapArea& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "mapAreaNodes", r.MapAreaNodes, at);
    ReadMember(v, "unlockedMapAreaNodes", r.UnlockedMapAreaNodes, at);
    ReadMember(v, "mapId", r.MapAreaId, at);
    ReadMember(v, "mapActive", r.MapActive, at);
    ReadMember(v, "mapIntroductionRead", r.MapIntroductionRead, at);
    ReadMember(v, "mapUnlocked", r.MapUnlocked, at);
    ReadMember(v, "mapAreaCompleted", r.MapAreaCompleted, at);
    ReadMember(v, "mapAreaRewardClaimed", r.MapAreaRewardClaimed, at);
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

static void ReadValue(const Json& v, PlayerBuilding& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "buildingId", r.BuildingId, at);
    ReadMember(v, "buildingType", r.BuildingType, at);
    ReadMember(v, "lastUpdate", r.LastUpdate, at);
    ReadMember(v, "upgradeLevel", r.UpgradeLevel, at);
    ReadMember(v, "currentlyGenerating", r.CurrentlyGeneratingIndex, at);
    ReadMember(v, "inventorySlots", r.InventorySlots, at);
    ReadMember(v, "lastRefresh", r.LastRefresh, at);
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

static void ReadValue(const Json& v, PlayerDailyShopOffer& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "shopOfferType", r.ShopOfferType, at);
    ReadMember(v, "itemId", r.ItemId, at);
    ReadMember(v, "currencyType", r.CurrencyType, at);
    ReadMember(v, "currencyCost", r.CurrencyCost, at);
    ReadMember(v, "totalPurchased", r.TotalPurchased, at);
    ReadMember(v, "maxItemCount", r.MaxItemCount, at);
    ReadMember(v, "rewardCount", r.RewardCount, at);
    ReadMember(v, "storeOfferJsonIndex", r.StoreOfferJsonIndex, at);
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

static void ReadValue(const Json& v, CustomAnalyticsEventType& r, const std::string& at) {
    RequireObject(v, at);
    ReadMember(v, "eventDate", r.EventDate, at);
    ReadMember(v, "eventName", r.EventName, at);
}

static OrderedJson WriteValue(const CustomAnalyticsEventType& r) {
    OrderedJson o = OrderedJson::object();
    o["eventDate"] = WriteValue(r.EventDate);
    o["eventName"] = WriteValue(r.EventName);
    return o;
}

static void ReadRecord(const Json& v, JsonPlayerData& r) {
    const std::string at;
    RequireObject(v, at);
    ReadMember(v, "inAppPurchases", r.InAppPurchases, at);
    ReadMember(v, "userRecovery", r.UserRecovery, at);
    ReadMember(v, "termsAccepted", r.TermsAndPrivacyPolicyAccepted, at);
    ReadMember(v, "firstLaunch", r.FirstLaunch, at);
    ReadMember(v, "tutorialCompleted", r.TutorialCompleted, at);
    ReadMember(v, "tutorialStepsCompleted", r.TutorialStepsCompleted, at);
    ReadMember(v, "languageSelected", r.LanguageSelected, at);
    ReadMember(v, "lastLogin", r.LastLogin, at);
    ReadMember(v, "dailySessions", r.DailySessions, at);
    ReadMember(v, "lastEnergyCheck", r.LastEnergyCheck, at);
    ReadMember(v, "sessionStartTime", r.SessionStartTime, at);
    ReadMember(v, "playerCurrentCoins", r.PlayerCurrentCoins, at);
    ReadMember(v, "playerCurrentGems", r.PlayerCurrentGems, at);
    ReadMember(v, "playerCurrentExperience", r.PlayerCurrentExperience, at);
    ReadMember(v, "playerCurrentEnergy", r.PlayerCurrentEnergy, at);
    ReadMember(v, "playerCurrentXp", r.PlayerCurrentXp, at);
    ReadMember(v, "playerCurrentLevel", r.PlayerCurrentLevel, at);
    ReadMember(v, "playerLevelUpRewardClaimed", r.playerLevelUpRewardClaimed, at);
    ReadMember(v, "PlayerInventorySlots", r.PlayerInventorySlots, at);
    ReadMember(v, "playerPuppies", r.PlayerPuppies, at);
    ReadMember(v, "playerReadyToSpawnMergeItemList", r.PlayerReadyToSpawnMergeItemList, at);
    ReadMember(v, "playerMergeItems", r.PlayerMergeItems, at);
    ReadMember(v, "playerMergeItemsIdObtained", r.PlayerMergeItemsIdObtained, at);
    ReadMember(v, "totalShopGemsEnergyClaim", r.TotalShopGemsEnergyClaim, at);
    ReadMember(v, "notificationRequestAccepted", r.NotificationRequestAccepted, at);
    ReadMember(v, "totalShopAdsEnergyClaim", r.TotalShopAdsEnergyClaim, at);
    ReadMember(v, "DailyPiggyBankClaim", r.DailyPiggyBankClaim, at);
    ReadMember(v, "lastShopReset", r.LastShopReset, at);
    ReadMember(v, "dailyShopOffers", r.DailyShopOffers, at);
    ReadMember(v, "unlockStarted", r.UnlockStarted, at);
    ReadMember(v, "mainAudioVolume", r.MainAudioVolume, at);
    ReadMember(v, "backGroundAudioVolume", r.BackGroundAudioVolume, at);
    ReadMember(v, "sfxAudioVolume", r.SfxAudioVolume, at);
    ReadMember(v, "totalSpawned", r.TotalSpawned, at);
    ReadMember(v, "notificationRequestShown", r.NotificationRequestShown, at);
    ReadMember(v, "wheelClaimed", r.WheelClaimed, at);
    ReadMember(v, "initialWheelWaitCompleted", r.InitialWheelWaitCompleted, at);
    ReadMember(v, "playerMapAreas", r.PlayerMapAreas, at);
    ReadMember(v, "playerBuildings", r.PlayerBuildings, at);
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
    o["dailyShopOffers"] = WriteValue(r.DailyShopOffers);
    o["unlockStarted"] = WriteValue(r.UnlockStarted);
    o["mainAudioVolume"] = WriteValue(r.MainAudioVolume);
    o["backGroundAudioVolume"] = WriteValue(r.BackGroundAudioVolume);
    o["sfxAudioVolume"] = WriteValue(r.SfxAudioVolume);
    o["totalSpawned"] = WriteValue(r.TotalSpawned);
    o["notificationRequestShown"] = WriteValue(r.NotificationRequestShown);
    o["wheelClaimed"] = WriteValue(r.WheelClaimed);
    o["initialWheelWaitCompleted"] = WriteValue(r.InitialWheelWaitCompleted);
    o["playerMapAreas"] = WriteValue(r.PlayerMapAreas);
    o["playerBuildings"] = WriteValue(r.PlayerBuildings);
    return o;
}

std::string PlayerDataToJson(const JsonPlayerData& record) {
    return WriteRecord(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<JsonPlayerData> PlayerDataFromJson(std::string_view text, std::string* error) {
    try {
        Json parsed = Json::parse(text.begin(), text.end());
        JsonPlayerData record;
        ReadRecord(parsed, record);
        return record;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace wagtide
