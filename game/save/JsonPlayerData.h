#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/save/CustomAnalyticsEventType.h"
#include "game/save/InventorySlot.h"
#include "game/save/PlayerBuilding.h"
#include "game/save/PlayerDailyShopOffer.h"
#include "game/save/PlayerDataMergeItem.h"
#include "game/save/PlayerMapArea.h"
#include "game/save/PlayerPuppy.h"
#include "game/save/PlayerSessionData.h"

namespace wagtide {

// The player's whole progress. Absent texts and lists (no value) are written as null. Fields
// are in the order they are written.
class JsonPlayerData {
  public:
    std::optional<std::vector<CustomAnalyticsEventType>> InAppPurchases =
        std::vector<CustomAnalyticsEventType>{};
    std::optional<std::string> UserRecovery;
    bool TermsAndPrivacyPolicyAccepted = false;
    bool FirstLaunch = false;
    bool TutorialCompleted = false;
    std::optional<std::vector<bool>> TutorialStepsCompleted;
    std::optional<std::string> LanguageSelected;
    // Whole Unix seconds, stored as a floating-point number.
    double LastLogin = 0.0;
    std::optional<std::vector<PlayerSessionData>> DailySessions;
    std::int64_t LastEnergyCheck = 0;
    std::int64_t SessionStartTime = 0;
    int PlayerCurrentCoins = 0;
    int PlayerCurrentGems = 0;
    int PlayerCurrentExperience = 0;
    int PlayerCurrentEnergy = 0;
    int PlayerCurrentXp = 0;
    int PlayerCurrentLevel = 0;
    std::optional<std::vector<bool>> playerLevelUpRewardClaimed;
    std::optional<std::vector<InventorySlot>> PlayerInventorySlots;
    // The first is the player's own puppy.
    std::optional<std::vector<PlayerPuppy>> PlayerPuppies;
    // First to leave at position 0.
    std::optional<std::vector<PlayerDataMergeItem>> PlayerReadyToSpawnMergeItemList;
    // Items on the board; an empty list means a first launch.
    std::optional<std::vector<PlayerDataMergeItem>> PlayerMergeItems;
    std::optional<std::vector<bool>> PlayerMergeItemsIdObtained;
    int TotalShopGemsEnergyClaim = 0;
    bool NotificationRequestAccepted = false;
    int TotalShopAdsEnergyClaim = 0;
    bool DailyPiggyBankClaim = false;
    std::int64_t LastShopReset = 0;
    // The local calendar date of the last daily reset, in days since 1970-01-01; 0 on a record
    // written before it was kept (the date then follows from LastShopReset).
    std::int64_t LastResetLocalDay = 0;
    std::optional<std::vector<PlayerDailyShopOffer>> DailyShopOffers;
    bool UnlockStarted = false;
    float MainAudioVolume = 0.0f;
    float BackGroundAudioVolume = 0.0f;
    float SfxAudioVolume = 0.0f;
    int TotalSpawned = 0;
    bool NotificationRequestShown = false;
    bool WheelClaimed = false;
    bool InitialWheelWaitCompleted = false;
    // The item a wheel spin under way has won, decided when it started; -1 when none is owed.
    int WheelPrizePending = -1;
    // Area n at position n.
    std::optional<std::vector<PlayerMapArea>> PlayerMapAreas;
    // Building n at position n.
    std::optional<std::vector<PlayerBuilding>> PlayerBuildings;
    // The store's transaction ids of the latest purchases credited, oldest first: a purchase the
    // store delivers again (it never heard "complete") is not credited twice.
    std::vector<std::string> CreditedPurchases;

    bool operator==(const JsonPlayerData&) const = default;
};

}  // namespace wagtide
