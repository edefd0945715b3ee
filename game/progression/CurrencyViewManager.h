#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/UiCounter.h"

namespace engine {
class SceneObject;
class Label;
}  // namespace engine

namespace wagtide {

// The three counters of the top bar (gems, coins, energy) and the energy countdown. Each panel
// remembers its rest position when its counter is loaded and returns to it after a shake.
class CurrencyViewManager : public engine::Component {
  public:
    // The shortfall shake: a punch sideways that settles back at the rest position.
    static constexpr engine::Vec2 kShakePunch{10.0f, 0.0f};
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeElasticity = 1.0f;

    // Takes the presentation kit's three counters (their pills are the panels that shake and
    // that rewards fly to) and the countdown label with the object that holds it.
    void UseCounters(const CounterView& gems, const CounterView& coins, const CounterView& energy,
                     engine::SceneObject* countdownHolder, engine::Label* countdownText);

    void LoadGems(int endValue);
    void LoadCoins(int endValue);
    // Also shows the countdown while energy is below the cap and hides it at the cap or above.
    void LoadEnergy(int endValue);
    // Seconds until the next energy point, as minutes and two-digit seconds (125 shows 2:05).
    void SetEnergyCooldownTime(int cooldownTime);

    void ShakeGemsPanel();
    void ShakeCoinsPanel();
    void ShakeEnergyPanel();

    // World positions of the panels: where rewards fly to.
    engine::Vec2 GemsPanelPosition() const;
    engine::Vec2 CoinsPanelPosition() const;
    engine::Vec2 EnergyPanelPosition() const;

    static std::string FormatCountdown(int cooldownTime);

    // A rise of a counter ticks up to its new value over this many seconds, after a short wait
    // for the reward flying to it (0: the new value shows at once). A fall always shows at once.
    // Only the label moves: the currency itself has its new value already.
    float tickSeconds = 0.0f;
    float tickDelaySeconds = 0.0f;

    // Scene references.
    engine::SceneObject* gemsPanel = nullptr;
    engine::Label* gemsText = nullptr;
    engine::SceneObject* coinsPanel = nullptr;
    engine::Label* coinsText = nullptr;
    engine::SceneObject* energyPanel = nullptr;
    engine::Label* energyText = nullptr;
    engine::SceneObject* energyCountdownTextHolder = nullptr;
    engine::Label* energyCountdownText = nullptr;

    // Rest positions (local) the panels return to after a shake.
    engine::Vec2 coinsPanelPosition;
    engine::Vec2 gemsPanelPosition;
    engine::Vec2 energyPanelPosition;

  private:
    // What a counter shows and its running tick.
    struct Shown {
        int value = 0;   // on the label
        int target = 0;  // where a running tick ends
        bool known = false;
        engine::TweenHandle tick;
    };
    void LoadCounter(engine::SceneObject* panel, engine::Label* text, int value,
                     engine::Vec2& restPosition, Shown& shown);
    static void Shake(engine::SceneObject* panel, engine::Vec2 restPosition);
    static engine::Vec2 PositionOf(const engine::SceneObject* panel);

    Shown gemsShown_;
    Shown coinsShown_;
    Shown energyShown_;
};

}  // namespace wagtide
