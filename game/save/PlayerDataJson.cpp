#include "game/save/PlayerDataJson.h"

#include <concepts>
#include <iterator>
#include <type_traits>

#include "game/catalogue/JsonRead.h"
#include "game/save/SaveJsonWriting.h"

namespace wagtide {

using savejson::AppendValue;
using savejson::OrderedJson;
using savejson::WriteValue;

// One field list per save record: each JSON name beside its member, in the order the save
// writes them. Reading and writing both walk the same list, so a name stands once; the reader
// accepts members in any order (JsonRead.h), the writer keeps this one.

template <class R, class Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

template <RecordOf<PlayerDataMergeItem> R, class F>
void Fields(R& r, F&& field) {
    field("PanelId", r.PanelId);
    field("ItemId", r.ItemId);
    field("Disabled", r.Disabled);
    field("ItemLockStatus", r.ItemLockStatus);
    field("CooldownTime", r.CooldownTime);
    field("TotalSpawnCount", r.TotalSpawnCount);
    field("UnlockTimeStart", r.UnlockTimeStart);
    field("TimeUnlocked", r.TimeUnlocked);
}

template <RecordOf<InventorySlot> R, class F>
void Fields(R& r, F&& field) {
    field("containsItem", r.ContainsItem);
    field("inventorySlotMergeItemContained", r.InventorySlotMergeItemContained);
}

template <RecordOf<PlayerSessionData> R, class F>
void Fields(R& r, F&& field) {
    field("DayInUnix", r.DayInUnix);
    field("SessionLength", r.SessionLength);
}

template <RecordOf<PuppyQuestItem> R, class F>
void Fields(R& r, F&& field) {
    field("questItemIdRequired", r.questItemIdRequired);
    field("questItemIdTotalRequired", r.questItemIdTotalRequired);
    field("questItemHighlightedBefore", r.questItemHighlightedBefore);
    field("questItemAcquired", r.questItemAcquired);
}

template <RecordOf<PuppyQuest> R, class F>
void Fields(R& r, F&& field) {
    field("puppyQuestType", r.QuestType);
    field("puppyQuestTypeAchieved", r.puppyQuestTypeAchieved);
    field("puppyQuestItems", r.puppyQuestItems);
}

template <RecordOf<PlayerPuppy> R, class F>
void Fields(R& r, F&& field) {
    field("puppyId", r.puppyId);
    field("puppyType", r.puppyType);
    field("puppyName", r.puppyName);
    field("puppyLevel", r.puppyLevel);
    field("puppyHeart", r.puppyCurrentHeartPoints);
    field("puppyMind", r.puppyCurrentMindPoints);
    field("puppyBody", r.puppyCurrentBodyPoints);
    field("puppyExperiencePoints", r.puppyExperiencePoints);
    field("puppyRewardClaimed", r.puppyRewardClaimed);
    field("puppyQuests", r.puppyQuests);
}

template <RecordOf<PlayerMapAreaNode> R, class F>
void Fields(R& r, F&& field) {
    field("mapNodeId", r.MapAreaNodeId);
    field("nodeCompleted", r.MapAreaNodeCompleted);
    field("mapNodeRewardClaimed", r.MapAreaNodeRewardClaimed);
    field("mapAreaNodeActive", r.MapAreaNodeActive);
    field("mapAreaNodeUnlocked", r.MapAreaNodeUnlocked);
    field("mapNodeNextAreaUnlocked", r.MapAreaNodeNextAreaUnlocked);
    field("itemsHandedIn", r.ItemsHandedIn);
}

template <RecordOf<PlayerMapArea> R, class F>
void Fields(R& r, F&& field) {
    field("mapAreaNodes", r.MapAreaNodes);
    field("unlockedMapAreaNodes", r.UnlockedMapAreaNodes);
    field("mapId", r.MapAreaId);
    field("mapActive", r.MapActive);
    field("mapIntroductionRead", r.MapIntroductionRead);
    field("mapUnlocked", r.MapUnlocked);
    field("mapAreaCompleted", r.MapAreaCompleted);
    field("mapAreaRewardClaimed", r.MapAreaRewardClaimed);
}

template <RecordOf<PlayerBuilding> R, class F>
void Fields(R& r, F&& field) {
    field("buildingId", r.BuildingId);
    field("buildingType", r.BuildingType);
    field("lastUpdate", r.LastUpdate);
    field("upgradeLevel", r.UpgradeLevel);
    field("currentlyGenerating", r.CurrentlyGeneratingIndex);
    field("inventorySlots", r.InventorySlots);
    field("lastRefresh", r.LastRefresh);
}

template <RecordOf<PlayerDailyShopOffer> R, class F>
void Fields(R& r, F&& field) {
    field("shopOfferType", r.ShopOfferType);
    field("itemId", r.ItemId);
    field("currencyType", r.CurrencyType);
    field("currencyCost", r.CurrencyCost);
    field("totalPurchased", r.TotalPurchased);
    field("maxItemCount", r.MaxItemCount);
    field("rewardCount", r.RewardCount);
    field("storeOfferJsonIndex", r.StoreOfferJsonIndex);
}

template <RecordOf<CustomAnalyticsEventType> R, class F>
void Fields(R& r, F&& field) {
    field("eventDate", r.EventDate);
    field("eventName", r.EventName);
}

template <RecordOf<JsonPlayerData> R, class F>
void Fields(R& r, F&& field) {
    field("inAppPurchases", r.InAppPurchases);
    field("userRecovery", r.UserRecovery);
    field("termsAccepted", r.TermsAndPrivacyPolicyAccepted);
    field("firstLaunch", r.FirstLaunch);
    field("tutorialCompleted", r.TutorialCompleted);
    field("tutorialStepsCompleted", r.TutorialStepsCompleted);
    field("languageSelected", r.LanguageSelected);
    field("lastLogin", r.LastLogin);
    field("dailySessions", r.DailySessions);
    field("lastEnergyCheck", r.LastEnergyCheck);
    field("sessionStartTime", r.SessionStartTime);
    field("playerCurrentCoins", r.PlayerCurrentCoins);
    field("playerCurrentGems", r.PlayerCurrentGems);
    field("playerCurrentExperience", r.PlayerCurrentExperience);
    field("playerCurrentEnergy", r.PlayerCurrentEnergy);
    field("playerCurrentXp", r.PlayerCurrentXp);
    field("playerCurrentLevel", r.PlayerCurrentLevel);
    field("playerLevelUpRewardClaimed", r.playerLevelUpRewardClaimed);
    field("PlayerInventorySlots", r.PlayerInventorySlots);
    field("playerPuppies", r.PlayerPuppies);
    field("playerReadyToSpawnMergeItemList", r.PlayerReadyToSpawnMergeItemList);
    field("playerMergeItems", r.PlayerMergeItems);
    field("playerMergeItemsIdObtained", r.PlayerMergeItemsIdObtained);
    field("totalShopGemsEnergyClaim", r.TotalShopGemsEnergyClaim);
    field("notificationRequestAccepted", r.NotificationRequestAccepted);
    field("totalShopAdsEnergyClaim", r.TotalShopAdsEnergyClaim);
    field("DailyPiggyBankClaim", r.DailyPiggyBankClaim);
    field("lastShopReset", r.LastShopReset);
    field("lastResetLocalDay", r.LastResetLocalDay);
    field("dailyShopOffers", r.DailyShopOffers);
    field("unlockStarted", r.UnlockStarted);
    field("mainAudioVolume", r.MainAudioVolume);
    field("backGroundAudioVolume", r.BackGroundAudioVolume);
    field("sfxAudioVolume", r.SfxAudioVolume);
    field("totalSpawned", r.TotalSpawned);
    field("notificationRequestShown", r.NotificationRequestShown);
    field("wheelClaimed", r.WheelClaimed);
    field("initialWheelWaitCompleted", r.InitialWheelWaitCompleted);
    field("wheelPrizePending", r.WheelPrizePending);
    field("playerMapAreas", r.PlayerMapAreas);
    field("playerBuildings", r.PlayerBuildings);
    field("creditedPurchases", r.CreditedPurchases);
}

template <class R>
concept SaveRecord = requires(R& record) {
    Fields(record, [](const char*, auto&) {});
};

// Found by argument-dependent lookup from the content reading rules and the save's list writer.
template <SaveRecord R>
void ReadJson(JsonObjectReader& reader, R& record) {
    Fields(record, [&](const char* name, auto& member) { reader.Read(name, member); });
}

template <SaveRecord R>
OrderedJson WriteValue(const R& record) {
    OrderedJson object = OrderedJson::object();
    Fields(record,
           [&](const char* name, const auto& member) { object[name] = WriteValue(member); });
    return object;
}

// The same text written straight into the string, member by member, with no document between.
template <SaveRecord R>
void AppendValue(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    // The names come as literals, so their lengths are known without counting.
    Fields(record, [&](const auto& name, const auto& member) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out.append(name, std::size(name) - 1);
        out.append("\":", 2);
        AppendValue(out, member);
    });
    out += '}';
}

std::string PlayerDataToJson(const JsonPlayerData& record) {
    std::string out;
    // A save's text is some tens of kilobytes; one reservation saves most regrowth.
    out.reserve(32768);
    AppendValue(out, record);
    return out;
}

std::string PlayerDataToJsonDocument(const JsonPlayerData& record) {
    return WriteValue(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Shared by ParsePlayerData and JsonStringToFile::WriteToLocalJsonFile, so lowering a limit
// affects both loading saves and writing content files. WriteOwnJsonText does not apply it.
engine::JsonLimits SaveJsonLimits() {
    engine::JsonLimits limits;
    // 64 shifted left by 20 is 67,108,864 bytes, or 64 MiB.
    limits.maxBytes = 64u << 20;
    // The path from the record through puppies and quests to a quest item takes seven levels
    // (object, list, puppy, list, quest, list, item), well below this.
    limits.maxDepth = 64;
    limits.maxMembers = 2000000;
    limits.maxValues = 8000000;
    return limits;
}

// Returns the record as read. RepairOldPlayerData is not called here, so a list saved as null is
// still absent when the caller gets the record.
ParseResult<JsonPlayerData> ParsePlayerData(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<JsonPlayerData>(text, fileName, {}, SaveJsonLimits());
}

}  // namespace wagtide
