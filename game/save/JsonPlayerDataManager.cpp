#include "game/save/JsonPlayerDataManager.h"

#include <filesystem>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/save/NewPlayerData.h"
#include "game/save/PlayerDataJson.h"
#include "game/save/SaveListAccess.h"
#include "game/save/SavedPlayerDataReader.h"

namespace wagtide {

using savelist::InRange;

namespace {
constexpr int kRecoveryIdLimit = 2000000;
}

// Nothing is loaded yet. The reader is built from the writer, so jsonStringToFile must stay
// declared before jsonStringFromFile, as members are initialised in declaration order. The clock
// and random source are held by reference and must outlive the manager.
JsonPlayerDataManager::JsonPlayerDataManager(const engine::Files& files,
                                             const engine::WallClock& clock, engine::Random& random,
                                             BaseUrls urls)
    : baseUrls(std::move(urls)),
      jsonStringToFile(files),
      jsonStringFromFile(files, jsonStringToFile),
      clock_(clock),
      random_(random) {}

// --- Loading and writing ---

void JsonPlayerDataManager::LoadJsonFiles() {
    LoadJsonPlayerData();
}

namespace {

// The record one scene's manager hands to the next scene's (the loading scene's to the main
// scene's), with the bytes the file held when it was handed, per thread.
struct HandedRecord {
    std::filesystem::path file;
    std::string onFile;
    JsonPlayerData record;
};
thread_local std::optional<HandedRecord> handed;

}  // namespace

void JsonPlayerDataManager::HandToNextLoad() {
    if (!record_) return;
    const auto file = jsonStringToFile.DeviceFilePath(baseUrls.jsonFolderFileName,
                                                      baseUrls.playerDataJsonFileName);
    // Only a record whose file is known can be handed; otherwise it is written, as before.
    if (onFile_.empty() && !SaveJsonPlayerData()) return;
    if (onFile_.empty()) return;
    handed = HandedRecord{file, onFile_, *record_};
}

bool JsonPlayerDataManager::TakeHandedRecord() {
    if (!handed) return false;
    HandedRecord taken = std::move(*handed);
    handed.reset();
    const auto file = jsonStringToFile.DeviceFilePath(baseUrls.jsonFolderFileName,
                                                      baseUrls.playerDataJsonFileName);
    if (taken.file != file) return false;
    // Anything written since (another manager, another program) makes the file the truth.
    const std::optional<std::string> bytes = engine::Files::ReadText(file);
    if (!bytes || *bytes != taken.onFile) return false;
    onFile_ = std::move(taken.onFile);
    if (record_) {
        *record_ = std::move(taken.record);
    } else {
        record_ = std::make_unique<JsonPlayerData>(std::move(taken.record));
    }
    return true;
}

void JsonPlayerDataManager::LoadJsonPlayerData() {
    tookHandedRecord_ = TakeHandedRecord();
    if (tookHandedRecord_) return;
    const std::int64_t now = GetCurrentTime();
    onFile_.clear();
    std::optional<JsonPlayerData> loaded =
        ReadSavedPlayerData(jsonStringFromFile, jsonStringToFile, baseUrls, now, &onFile_);
    if (loaded) {
        RepairOldPlayerData(*loaded);
    } else {
        loaded = MakeNewPlayerData(now, random_.Range(0, kRecoveryIdLimit),
                                   currentLanguage ? currentLanguage() : std::string());
    }
    // Replace in place so that references handed out earlier stay valid.
    if (record_) {
        *record_ = std::move(*loaded);
    } else {
        record_ = std::make_unique<JsonPlayerData>(std::move(*loaded));
    }
}

// Any operation that goes through here may therefore read files on its first call.
JsonPlayerData& JsonPlayerDataManager::GetJsonPlayerData() {
    if (!record_) LoadJsonPlayerData();
    return *record_;
}

JsonPlayerData& JsonPlayerDataManager::Live() {
    return GetJsonPlayerData();
}

namespace {
thread_local bool holdingSaves = false;
}

JsonPlayerDataManager::~JsonPlayerDataManager() {
    WriteHeldSave();
}

void JsonPlayerDataManager::SetHoldingSaves(bool hold) {
    holdingSaves = hold;
}

bool JsonPlayerDataManager::HoldingSaves() {
    return holdingSaves;
}

bool JsonPlayerDataManager::WriteHeldSave() {
    if (!saveHeld_) return true;
    saveHeld_ = false;
    return WriteSave();
}

bool JsonPlayerDataManager::SaveJsonPlayerData() {
    if (holdingSaves && record_) {
        saveHeld_ = true;
        return true;
    }
    return WriteSave();
}

bool JsonPlayerDataManager::WriteSave() {
    if (!record_) {
        engine::Log::Error("no save record loaded; " + baseUrls.playerDataJsonFileName +
                           " not written");
        return false;
    }
    std::string text = PlayerDataToJson(*record_);
    // The same bytes as the file holds (read at the load or written since) are kept already.
    std::error_code missing;
    if (!onFile_.empty() && text == onFile_ &&
        std::filesystem::exists(jsonStringToFile.DeviceFilePath(baseUrls.jsonFolderFileName,
                                                                baseUrls.playerDataJsonFileName),
                                missing))
        return true;
    if (!jsonStringToFile.WriteOwnJsonText(text, baseUrls.jsonFolderFileName,
                                           baseUrls.playerDataJsonFileName)) {
        onFile_.clear();
        return false;
    }
    onFile_ = std::move(text);
    return true;
}

std::int64_t JsonPlayerDataManager::GetCurrentTime() const {
    return clock_.UnixSeconds();
}

void JsonPlayerDataManager::RecordEvent(const std::string& eventName,
                                        const AnalyticsParameters& parameters) {
    if (recordAnalyticsEvent) recordAnalyticsEvent(eventName, parameters);
}

// --- Flags and settings ---

void JsonPlayerDataManager::SetTermsAndPolicyAccepted() {
    Live().TermsAndPrivacyPolicyAccepted = true;
}

void JsonPlayerDataManager::SetFirstLaunchStatus(bool firstLaunch) {
    Live().FirstLaunch = firstLaunch;
}

void JsonPlayerDataManager::SetTutorialCompleted() {
    Live().TutorialCompleted = true;
}

void JsonPlayerDataManager::SetTutorialStepCompleted(int index) {
    // The event counts steps from one: index 2 records TutorialStepCompletedPart3.
    RecordEvent("TutorialStepCompletedPart" + std::to_string(index + 1));
    auto& steps = Live().TutorialStepsCompleted;
    // The next line dereferences and indexes the list unchecked, so this return has to stay ahead
    // of it.
    if (!InRange(savelist::CountOf(steps), index, "SetTutorialStepCompleted")) return;
    (*steps)[static_cast<std::size_t>(index)] = true;
}

void JsonPlayerDataManager::SetNotificationAcceptState(bool accepted) {
    Live().NotificationRequestAccepted = accepted;
}

void JsonPlayerDataManager::SetEnergyNotificationShown() {
    Live().NotificationRequestShown = true;
}

void JsonPlayerDataManager::SetCurrentLanguage(const std::string& language) {
    Live().LanguageSelected = language;
}

void JsonPlayerDataManager::SetMusicVolume(float volume) {
    Live().BackGroundAudioVolume = volume;
    // The result is dropped: if the write fails, the new volume stays in memory until a later save
    // succeeds.
    SaveJsonPlayerData();
}

void JsonPlayerDataManager::SetSfxVolume(float volume) {
    Live().SfxAudioVolume = volume;
    SaveJsonPlayerData();
}

void JsonPlayerDataManager::SetRecoveryId(const std::string& id) {
    Live().UserRecovery = id;
    SaveJsonPlayerData();
}

void JsonPlayerDataManager::SetWheelClaimed(bool claimed) {
    Live().WheelClaimed = claimed;
}

void JsonPlayerDataManager::SetWheelPrizePending(int itemId) {
    Live().WheelPrizePending = itemId;
}

void JsonPlayerDataManager::SetInitialWheelShown() {
    Live().InitialWheelWaitCompleted = true;
}

void JsonPlayerDataManager::SetPiggyBankClaimed(bool claimed) {
    Live().DailyPiggyBankClaim = claimed;
}

// Being const, this cannot load the record, so before the first load every id counts as not
// credited. An empty id never matches, which means a purchase without one cannot be recognised
// when it comes again.
bool JsonPlayerDataManager::PurchaseCredited(const std::string& transactionId) const {
    if (record_ == nullptr || transactionId.empty()) return false;
    const auto& credited = record_->CreditedPurchases;
    return std::find(credited.begin(), credited.end(), transactionId) != credited.end();
}

// Changes memory only. The caller should add the currency and record the id before a single save,
// so that the file never holds one without the other.
void JsonPlayerDataManager::RecordPurchaseCredited(const std::string& transactionId) {
    if (transactionId.empty() || PurchaseCredited(transactionId)) return;
    auto& credited = Live().CreditedPurchases;
    credited.push_back(transactionId);
    // Drops from the front, where the oldest ids are. At 101 entries one goes; a loaded list of
    // 120 becomes 121 with the new id and loses its first 21 at once.
    if (credited.size() > kCreditedPurchasesKept)
        credited.erase(credited.begin(),
                       credited.end() - static_cast<std::ptrdiff_t>(kCreditedPurchasesKept));
}

void JsonPlayerDataManager::SetSessionStartTime() {
    Live().SessionStartTime = GetCurrentTime();
}

void JsonPlayerDataManager::SetSessionStartTime(std::int64_t startTime) {
    Live().SessionStartTime = startTime;
}

void JsonPlayerDataManager::AddTotalSpawned(int totalToAdd) {
    Live().TotalSpawned += totalToAdd;
}

// --- Currencies, energy and level ---

void JsonPlayerDataManager::IncreasePlayerCurrentCoins(int valueToChangeWith) {
    // A negative value spends. Nothing stops the balance at zero, so 30 coins changed by -50
    // become -20; callers must check the balance first. Gems and energy below work the same way.
    Live().PlayerCurrentCoins += valueToChangeWith;
}

void JsonPlayerDataManager::IncreasePlayerCurrentGems(int valueToChangeWith) {
    Live().PlayerCurrentGems += valueToChangeWith;
}

void JsonPlayerDataManager::IncreasePlayerCurrentEnergy(int valueToChangeWith) {
    Live().PlayerCurrentEnergy += valueToChangeWith;
}

void JsonPlayerDataManager::SetPlayerCurrentEnergy(int valueToSet) {
    Live().PlayerCurrentEnergy = valueToSet;
}

void JsonPlayerDataManager::AddPlayerXp(int experiencePoints) {
    Live().PlayerCurrentExperience += experiencePoints;
}

void JsonPlayerDataManager::AddPlayerLevel(int totalLevelsToAdd,
                                           bool /*setPreviousLevelRewardClaimed*/) {
    JsonPlayerData& r = Live();
    r.PlayerCurrentLevel += totalLevelsToAdd;
    // Sent after the raise, so it names the level reached: from 4, adding 1 records PlayerLevel5.
    RecordEvent("PlayerLevel" + std::to_string(r.PlayerCurrentLevel));
    auto& claimed = savelist::Ensure(r.playerLevelUpRewardClaimed);
    if (!claimed.empty() && InRange(claimed.size(), totalLevelsToAdd - 1, "AddPlayerLevel"))
        claimed[static_cast<std::size_t>(totalLevelsToAdd - 1)] = true;
    claimed.push_back(false);
}

void JsonPlayerDataManager::SetLastEnergyCheck(std::int64_t timeToSet) {
    Live().LastEnergyCheck = timeToSet;
}

void JsonPlayerDataManager::SetLastEnergyCheckToCurrentTime() {
    Live().LastEnergyCheck = GetCurrentTime();
}

// Moves the stored time rather than jumping to now: 1000 with an addition of 120 becomes 1120
// whatever the clock says, so time already waited beyond that still counts.
void JsonPlayerDataManager::UpdateEnergyCheck(std::int64_t addition) {
    Live().LastEnergyCheck += addition;
}

void JsonPlayerDataManager::SetLastResetLocalDay(std::int64_t localDay) {
    Live().LastResetLocalDay = localDay;
}

void JsonPlayerDataManager::SetLastShopReset(std::int64_t timeToSet) {
    Live().LastShopReset = timeToSet;
}

// LastShopReset is not touched here. Calling SetLastShopReset first puts the new time and the
// zeroed counters into the same write.
void JsonPlayerDataManager::ResetShop() {
    JsonPlayerData& r = Live();
    r.TotalShopAdsEnergyClaim = 0;
    r.TotalShopGemsEnergyClaim = 0;
    SaveJsonPlayerData();
}

void JsonPlayerDataManager::IncreaseEnergyAdUsedCount(int totalToIncreaseWith) {
    Live().TotalShopAdsEnergyClaim += totalToIncreaseWith;
}

// Adds up until ResetShop sets it back to zero, as does the advertisement count above.
void JsonPlayerDataManager::IncreaseEnergyGemsPurchasedCount(int totalToIncreaseWith) {
    Live().TotalShopGemsEnergyClaim += totalToIncreaseWith;
}

}  // namespace wagtide
