#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Device;
}

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;
class ExperienceManager;
class PopUpManager;
class CurrencyViewManager;
class CurrencySounds;
enum class ConsumableType;
enum class QuestType;
enum class PopUpMessage;

// The one place through which coins, gems, energy, experience and puppy points are spent and
// earned. Every spend checks the saved balance first; a spend that cannot be paid changes
// nothing, shows the shortfall (counter shake, top-up offer) and returns false, so callers only
// stop.
class SelfOpeningPopUps;

class CurrencyManager : public engine::Component {
  public:
    // Energy at or above this does not replenish; gains are not clamped to it.
    static constexpr int kEnergyCap = 100;

    // Events for the layers above (the clock, the store, the selection panel).
    // Energy fell below the cap: the replenish countdown starts.
    engine::Signal<> energyCapLeft;
    // A spend could not be paid: the store opens its top-up (energy only, or every currency).
    // Without a subscriber the general pop-up tells the player what is missing.
    engine::Signal<> currencyTopUpRequested;
    engine::Signal<> energyTopUpRequested;
    // A coin spend is about to be checked: the selection panel shows its base texts again.
    engine::Signal<> coinSpendAttempted;

    // What the currencies talk to, handed over once (by the main scene's composition root,
    // game/scenes/MainSceneGraph.cpp, when the save has loaded). The pointers may be null where
    // a scene or a test has no such part: what would use them then does nothing.
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        // The level badge and the level-up panel.
        ExperienceManager* experienceManager = nullptr;
        // The general pop-up, when the store has no top-up for a shortfall.
        PopUpManager* popUpManager = nullptr;
        // The top bar's counters.
        CurrencyViewManager* currencyViewManager = nullptr;
        CurrencySounds* sounds = nullptr;
        // Vibrates when the level's requirement is reached.
        engine::Device* device = nullptr;
        // Where the level-up panel, which opens by itself, waits its turn (the tutorial may
        // hold it).
        SelfOpeningPopUps* selfOpeningPopUps = nullptr;
    };

    // Takes the links and shows the saved gems, coins and energy.
    void LoadCurrencies(const Links& links);

    // Signed changes; a negative amount spends. Sounds play only for amounts above 0.
    void IncreaseGemsValue(int totalToChange);
    void IncreaseCoinsValue(int totalToChange);
    void IncreaseEnergyValue(int totalToChange);
    // Always plays the experience sound; opens the experience panel when the level's
    // requirement is reached (the level itself rises only through a claim).
    void IncreaseExperienceValue(int totalToChange);

    void SetEnergyValue(int newEnergyValue);
    void SetEnergyCooldownTime(int remainingCooldownTime);

    // True when paid. A negative amount is refused (false, nothing shown).
    bool DecreaseGemsValue(int valueToDecreaseWith);
    bool DecreaseCoinsValue(int valueToDecreaseWith);
    bool DecreaseEnergyValue(int valueToDecreaseWith);
    bool DecreasePuppyCurrencyValue(int valueToDecreaseWith, QuestType questType);

    // The not-enough-energy reaction of a generator tap: the energy counter shakes and the
    // energy top-up (until the store has one: the not-enough-energy pop-up) opens.
    void NoEnergy();

    // Where a reward of that kind flies to. Throws std::out_of_range for TimeSpeedup or a value
    // outside the enumeration.
    engine::Vec2 GetCurrencyPosition(ConsumableType consumableType) const;

  private:
    bool RefuseNegative(int value, const char* what) const;
    void OpenCurrencyTopUp(PopUpMessage message);
    void OpenEnergyTopUp();
    void OpenPuppyPointsPopUp(QuestType questType);

    // The optional collaborators, or null before the links are handed over.
    CurrencyViewManager* View() const { return links_ ? links_->currencyViewManager : nullptr; }
    PopUpManager* PopUps() const { return links_ ? links_->popUpManager : nullptr; }
    ExperienceManager* Experience() const { return links_ ? links_->experienceManager : nullptr; }

    std::optional<Links> links_;
};

}  // namespace wagtide
