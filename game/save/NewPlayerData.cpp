/*
 * Builds the record of a first start and fills gaps in records read from older saves. Both use the
 * same starting value for tutorial flags, so a change to one must be made in the other.
 */
#include "game/save/NewPlayerData.h"

#include <utility>

namespace wagtide {

JsonPlayerData MakeNewPlayerData(std::int64_t now, int recoveryId, std::string language) {
    JsonPlayerData r;
    // emplace() makes the list present but empty, so that it is saved as [] and not as null.
    r.InAppPurchases.emplace();
    r.UserRecovery = std::to_string(recoveryId);
    r.TermsAndPrivacyPolicyAccepted = false;
    r.FirstLaunch = true;
    r.TutorialCompleted = false;
    r.TutorialStepsCompleted = std::vector<bool>(kTutorialStepCount, false);
    r.LanguageSelected = std::move(language);
    // One timestamp fills both clocks; this one is a double, LastEnergyCheck an integer.
    r.LastLogin = static_cast<double>(now);
    r.DailySessions.emplace();
    r.LastEnergyCheck = now;
    r.SessionStartTime = 0;
    r.PlayerCurrentEnergy = 100;
    r.PlayerCurrentLevel = 0;
    r.playerLevelUpRewardClaimed.emplace();
    r.PlayerInventorySlots.emplace();
    r.PlayerPuppies.emplace();
    r.PlayerReadyToSpawnMergeItemList.emplace();
    r.PlayerMergeItems.emplace();
    r.PlayerMergeItemsIdObtained.emplace();
    r.DailyShopOffers.emplace();
    r.MainAudioVolume = 1.0f;
    r.BackGroundAudioVolume = 0.4f;
    r.SfxAudioVolume = 0.4f;
    r.PlayerMapAreas.emplace();
    r.PlayerBuildings.emplace();
    return r;
}

// Only absent lists are filled. A present list is kept whatever its length, so a second call
// changes nothing.
void RepairOldPlayerData(JsonPlayerData& record) {
    if (!record.PlayerBuildings) record.PlayerBuildings.emplace();
    if (!record.playerLevelUpRewardClaimed) record.playerLevelUpRewardClaimed.emplace();
    if (!record.PlayerMapAreas) record.PlayerMapAreas.emplace();
    if (!record.TutorialStepsCompleted)
        record.TutorialStepsCompleted = std::vector<bool>(kTutorialStepCount, false);
}

}  // namespace wagtide
