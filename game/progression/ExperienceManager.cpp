#include "game/progression/ExperienceManager.h"

#include <algorithm>

#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceRequirement.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

namespace {

void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}

}  // namespace

void ExperienceManager::LoadExperiencePanelData(const Links& links) {
    gameData_ = &links.gameData;
    jsonPlayerData_ = &links.jsonPlayerData;
    jsonPlayerDataManager_ = &links.jsonPlayerDataManager;
    currencyManager_ = &links.currencyManager;
    experienceViewManager_ = links.experienceViewManager;
    UpdateExperiencePanels();
}

std::optional<int> ExperienceManager::Requirement() const {
    return ExperienceRequiredForLevel(gameData_->mergeSettings,
                                      jsonPlayerData_->PlayerCurrentLevel);
}

float ExperienceManager::Progress() const {
    const auto required = Requirement();
    if (!required || *required <= 0) return 1.0f;
    return static_cast<float>(jsonPlayerData_->PlayerCurrentExperience) *
           (1.0f / static_cast<float>(*required));
}

void ExperienceManager::UpdateExperiencePanels() {
    if (experienceViewManager_ == nullptr) return;
    experienceViewManager_->SetBadgeLevel(jsonPlayerData_->PlayerCurrentLevel);
    experienceViewManager_->AnimateBadgeFill(Progress());
    if (const auto required = Requirement()) {
        experienceViewManager_->SetBadgeValueText(
            std::to_string(std::min(jsonPlayerData_->PlayerCurrentExperience, *required)) + "/" +
            std::to_string(*required));
    }
}

void ExperienceManager::ShowExperiencePanel() {
    const auto required = Requirement();
    if (!required || experienceViewManager_ == nullptr) return;
    const int experience = jsonPlayerData_->PlayerCurrentExperience;

    experienceViewManager_->SetValueText(std::to_string(experience) + "/" +
                                         std::to_string(*required));
    experienceViewManager_->SetPanelLevel(jsonPlayerData_->PlayerCurrentLevel);
    if (experience < *required) {
        experienceViewManager_->SetClaimButtonVisible(false);
        std::string details = Translate("GENERAL/experience_panel_xp");
        ReplaceAll(details, "{remaining}", std::to_string(*required - experience));
        ReplaceAll(details, "{required}", std::to_string(*required));
        experienceViewManager_->SetDetailsText(details);
    } else {
        experienceViewManager_->SetClaimButtonVisible(true);
        experienceViewManager_->SetDetailsText(Translate("GENERAL/experience_panel_reward"));
    }
    experienceViewManager_->ShowPopUp();
    experienceViewManager_->AnimatePanelFill(Progress());
}

void ExperienceManager::ClaimLevelUpReward() {
    const auto required = Requirement();
    if (!required || jsonPlayerData_->PlayerCurrentExperience < *required) return;
    const auto& rewards = gameData_->mergeSettings.LevelUpReward;
    const auto& items = gameData_->mergeItems.MergeItemsData;
    if (rewards.empty() || rewards.front().ItemId < 0 ||
        static_cast<std::size_t>(rewards.front().ItemId) >= items.size()) {
        engine::Log::Error("no valid level-up reward in settings");
        return;
    }
    if (!levelUpRewardClaimed.Connected()) {
        engine::Log::Error("no ready-to-spawn queue for the level-up reward");
        return;
    }

    const PlayerDataMergeItem reward =
        NewItemRecord(rewards.front().ItemId, rewards.front().ItemLockStatus);

    // The reward's picture flies from the claim button to the ready-to-spawn button.
    const engine::Vec2 from = experienceViewManager_ != nullptr
                                  ? experienceViewManager_->ClaimButtonPosition()
                                  : engine::Vec2{};
    currencyManager_->IncreaseExperienceValue(-*required);
    jsonPlayerDataManager_->AddPlayerLevel(1, false);
    levelUpRewardClaimed.Emit(reward, from);
    UpdateExperiencePanels();
    ShowExperiencePanel();

    const int level = jsonPlayerData_->PlayerCurrentLevel;
    const MergeSettings& settings = gameData_->mergeSettings;
    if (level >= settings.InventoryLevelUnlock || level >= settings.MapLevelUnlock ||
        level >= settings.StoreLevelUnlock) {
        StartTutorialSectionCheck();
    }
}

engine::Vec2 ExperienceManager::GetExperiencePanelBadgePosition() const {
    return experienceViewManager_ != nullptr ? experienceViewManager_->BadgePosition()
                                             : engine::Vec2{};
}

void ExperienceManager::SetExperienceBadgeMap(bool enable) {
    mapEnabled = enable;
    if (experienceViewManager_ != nullptr) experienceViewManager_->SetBadgeVisible(mapEnabled);
}

void ExperienceManager::SetExperienceBadgePuppyScreen(bool enable) {
    if (experienceViewManager_ != nullptr) {
        experienceViewManager_->SetBadgeVisible(enable || mapEnabled);
    }
}

std::string ExperienceManager::Translate(const std::string& term) const {
    return engine::Localizer().Translate(term);
}

// The tutorial opens the newly reached features (a tutorial that is not loaded does nothing).
void ExperienceManager::StartTutorialSectionCheck() {
    unlockLevelReached.Emit();
}

}  // namespace wagtide
