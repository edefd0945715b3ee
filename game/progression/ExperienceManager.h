#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;
class CurrencyManager;
class ExperienceViewManager;
struct PlayerDataMergeItem;

// The player's level and experience: the top-bar level badge, the experience pop-up and the
// level-up claim. Reaching the requirement never raises the level by itself; the player claims.
class ExperienceManager : public engine::Component {
  public:
    // How long the reward's picture flies from the claim button to the ready-to-spawn button.
    static constexpr float kRewardFlightSeconds = 1.5f;

    // Events for the layers above.
    // A claim granted the level's reward item; `from` is where its picture starts (the claim
    // button). The ready-to-spawn queue takes the item; without a subscriber no claim is made.
    engine::Signal<const PlayerDataMergeItem&, engine::Vec2> levelUpRewardClaimed;
    // A claim reached a level that opens the map, the store or the bag: the tutorial checks
    // whether a section starts.
    engine::Signal<> unlockLevelReached;

    // What the level's displays talk to, handed over once (by the main scene's composition
    // root, after the currencies have loaded).
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        CurrencyManager& currencyManager;
        // The level badge and the level-up panel; without them nothing is drawn.
        ExperienceViewManager* experienceViewManager = nullptr;
    };

    // Takes the links and draws the saved level.
    void LoadExperiencePanelData(const Links& links);

    void UpdateExperiencePanels();
    void ShowExperiencePanel();
    void CanLevelUp() { ShowExperiencePanel(); }
    void ClaimLevelUpReward();

    engine::Vec2 GetExperiencePanelBadgePosition() const;
    void SetExperienceBadgeMap(bool enable);
    void SetExperienceBadgePuppyScreen(bool enable);

    bool mapEnabled = true;

  private:
    std::optional<int> Requirement() const;
    float Progress() const;
    std::string Translate(const std::string& term) const;
    void StartTutorialSectionCheck();

    std::optional<Links> links_;
};

}  // namespace wagtide
