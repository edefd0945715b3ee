#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;
class ReadyToSpawnManager;
class CurrencyManager;
class EconomyManager;
class TutorialManager;
class ExperienceViewManager;
class MergeItemAnimationManager;

// The player's level and experience: the top-bar level badge, the experience pop-up and the
// level-up claim. Reaching the requirement never raises the level by itself; the player claims.
class ExperienceManager : public engine::Component {
  public:
    // How long the reward's picture flies from the claim button to the ready-to-spawn button.
    static constexpr float kRewardFlightSeconds = 1.5f;

    void LoadExperiencePanelData(GameData* gameData, JsonPlayerData* jsonPlayerData,
                                 JsonPlayerDataManager* jsonPlayerDataManager,
                                 ReadyToSpawnManager* readyToSpawnManager,
                                 CurrencyManager* currencyManager, EconomyManager* economyManager,
                                 TutorialManager* tutorialManager);

    void UpdateExperiencePanels();
    void ShowExperiencePanel();
    void CanLevelUp() { ShowExperiencePanel(); }
    void ClaimLevelUpReward();

    engine::Vec2 GetExperiencePanelBadgePosition() const;
    void SetExperienceBadgeMap(bool enable);
    void SetExperienceBadgePuppyScreen(bool enable);

    // Scene references.
    ExperienceViewManager* experienceViewManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;

    bool mapEnabled = true;

  private:
    std::optional<int> Requirement() const;
    float Progress() const;
    std::string Translate(const std::string& term) const;
    void PlayRewardFlight(int itemId);
    void StartTutorialSectionCheck();

    GameData* gameData_ = nullptr;
    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    ReadyToSpawnManager* readyToSpawnManager_ = nullptr;
    CurrencyManager* currencyManager_ = nullptr;
    EconomyManager* economyManager_ = nullptr;
    TutorialManager* tutorialManager_ = nullptr;
};

}  // namespace wagtide
