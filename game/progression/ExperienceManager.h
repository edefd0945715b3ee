#pragma once

#include "engine/core/Math.h"

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class ReadyToSpawnManager;
class CurrencyManager;
class EconomyManager;
class TutorialManager;

// The player's level and experience: the top-bar level badge, the experience pop-up and the
// level-up claim. Reaching the requirement never raises the level by itself; the player claims.
class ExperienceManager {
  public:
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

    bool mapEnabled = true;

  private:
    GameData* gameData_ = nullptr;
    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    ReadyToSpawnManager* readyToSpawnManager_ = nullptr;
    CurrencyManager* currencyManager_ = nullptr;
    EconomyManager* economyManager_ = nullptr;
    TutorialManager* tutorialManager_ = nullptr;
};

}  // namespace wagtide
