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

// Replaces in place. The search resumes behind the inserted value, so a value that contains the
// key is not expanded again. The key must not be empty: an empty one would be found at every
// position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}

}  // namespace

void ExperienceManager::LoadExperiencePanelData(const Links& links) {
    links_.emplace(links);
    UpdateExperiencePanels();
}

std::optional<int> ExperienceManager::Requirement() const {
    return ExperienceRequiredForLevel(links_->gameData.mergeSettings,
                                      links_->jsonPlayerData.PlayerCurrentLevel);
}

float ExperienceManager::Progress() const {
    const auto required = Requirement();
    if (!required || *required <= 0) return 1.0f;
    return static_cast<float>(links_->jsonPlayerData.PlayerCurrentExperience) *
           (1.0f / static_cast<float>(*required));
}

void ExperienceManager::UpdateExperiencePanels() {
    if (links_->experienceViewManager == nullptr) return;
    links_->experienceViewManager->SetBadgeLevel(links_->jsonPlayerData.PlayerCurrentLevel);
    links_->experienceViewManager->AnimateBadgeFill(Progress());
    if (const auto required = Requirement()) {
        links_->experienceViewManager->SetBadgeValueText(
            std::to_string(std::min(links_->jsonPlayerData.PlayerCurrentExperience, *required)) +
            "/" + std::to_string(*required));
    }
}

void ExperienceManager::ShowExperiencePanel() {
    const auto required = Requirement();
    if (!required || links_->experienceViewManager == nullptr) return;
    const int experience = links_->jsonPlayerData.PlayerCurrentExperience;

    links_->experienceViewManager->SetValueText(std::to_string(experience) + "/" +
                                                std::to_string(*required));
    links_->experienceViewManager->SetPanelLevel(links_->jsonPlayerData.PlayerCurrentLevel);
    if (experience < *required) {
        links_->experienceViewManager->SetClaimButtonVisible(false);
        std::string details = Translate("GENERAL/experience_panel_xp");
        ReplaceAll(details, "{remaining}", std::to_string(*required - experience));
        ReplaceAll(details, "{required}", std::to_string(*required));
        links_->experienceViewManager->SetDetailsText(details);
    } else {
        links_->experienceViewManager->SetClaimButtonVisible(true);
        links_->experienceViewManager->SetDetailsText(Translate("GENERAL/experience_panel_reward"));
    }
    links_->experienceViewManager->ShowPopUp();
    links_->experienceViewManager->AnimatePanelFill(Progress());
}

void ExperienceManager::ClaimLevelUpReward() {
    const auto required = Requirement();
    if (!required || links_->jsonPlayerData.PlayerCurrentExperience < *required) return;
    const auto& rewards = links_->gameData.mergeSettings.LevelUpReward;
    const auto& items = links_->gameData.mergeItems.MergeItemsData;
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
    const engine::Vec2 from = links_->experienceViewManager != nullptr
                                  ? links_->experienceViewManager->ClaimButtonPosition()
                                  : engine::Vec2{};
    links_->currencyManager.IncreaseExperienceValue(-*required);
    links_->jsonPlayerDataManager.AddPlayerLevel(1, false);
    levelUpRewardClaimed.Emit(reward, from);
    UpdateExperiencePanels();
    ShowExperiencePanel();

    const int level = links_->jsonPlayerData.PlayerCurrentLevel;
    const MergeSettings& settings = links_->gameData.mergeSettings;
    if (level >= settings.InventoryLevelUnlock || level >= settings.MapLevelUnlock ||
        level >= settings.StoreLevelUnlock) {
        StartTutorialSectionCheck();
    }
}

engine::Vec2 ExperienceManager::GetExperiencePanelBadgePosition() const {
    return links_ && links_->experienceViewManager != nullptr
               ? links_->experienceViewManager->BadgePosition()
               : engine::Vec2{};
}

void ExperienceManager::SetExperienceBadgeMap(bool enable) {
    mapEnabled = enable;
    if (links_ && links_->experienceViewManager != nullptr)
        links_->experienceViewManager->SetBadgeVisible(mapEnabled);
}

void ExperienceManager::SetExperienceBadgePuppyScreen(bool enable) {
    if (links_ && links_->experienceViewManager != nullptr) {
        links_->experienceViewManager->SetBadgeVisible(enable || mapEnabled);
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
