#include "game/progression/CurrencyViewManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/progression/CurrencyManager.h"
#include "game/ui/TimeText.h"

namespace wagtide {

std::string CurrencyViewManager::FormatCountdown(int cooldownTime) {
    return wagtide::FormatCountdown(cooldownTime);
}

// Only stores the pointers; numbers and rest positions follow with the Load calls.
void CurrencyViewManager::UseCounters(const CounterView& gems, const CounterView& coins,
                                      const CounterView& energy,
                                      engine::SceneObject* countdownHolder,
                                      engine::Label* countdownText) {
    gemsPanel = gems.root;
    gemsText = gems.value;
    coinsPanel = coins.root;
    coinsText = coins.value;
    energyPanel = energy.root;
    energyText = energy.value;
    energyCountdownTextHolder = countdownHolder;
    energyCountdownText = countdownText;
}

void CurrencyViewManager::LoadCounter(engine::SceneObject* panel, engine::Label* text, int value,
                                      engine::Vec2& restPosition, Shown& shown) {
    // A panel in the middle of a shake is away from its rest position: keep the one it had.
    if (panel != nullptr && !engine::Tweens().IsTweening(panel->Life())) {
        restPosition = panel->LocalPosition();
    }
    if (shown.tick.IsActive() && value == shown.target) return;  // already on its way there
    const bool rises = shown.known && value > shown.value;
    shown.tick.Kill();
    shown.target = value;
    if (text == nullptr || tickSeconds <= 0.0f || !rises) {
        shown.value = value;
        shown.known = true;
        if (text != nullptr) text->SetText(std::to_string(value));
        return;
    }
    // Ticks from what the label shows now, so a second reward during a tick goes on from there.
    Shown* counter = &shown;
    shown.tick = engine::Tweens()
                     .To([counter] { return static_cast<float>(counter->value); },
                         [counter, text](float v) {
                             const int whole = static_cast<int>(v + 0.5f);
                             if (whole == counter->value) return;
                             counter->value = whole;
                             text->SetText(std::to_string(whole));
                         },
                         static_cast<float>(value), tickSeconds)
                     .SetDelay(tickDelaySeconds)
                     .SetEase(engine::Ease::OutQuad)
                     .SetTarget(text->Object().Life())
                     .OnComplete([counter, text, value] {
                         counter->value = value;
                         text->SetText(std::to_string(value));
                     });
}

void CurrencyViewManager::LoadGems(int endValue) {
    LoadCounter(gemsPanel, gemsText, endValue, gemsPanelPosition, gemsShown_);
}

void CurrencyViewManager::LoadCoins(int endValue) {
    LoadCounter(coinsPanel, coinsText, endValue, coinsPanelPosition, coinsShown_);
}

void CurrencyViewManager::LoadEnergy(int endValue) {
    LoadCounter(energyPanel, energyText, endValue, energyPanelPosition, energyShown_);
    if (energyCountdownTextHolder == nullptr) return;
    const bool show = endValue < CurrencyManager::kEnergyCap;
    if (energyCountdownTextHolder->ActiveSelf() != show) energyCountdownTextHolder->SetActive(show);
}

void CurrencyViewManager::SetEnergyCooldownTime(int cooldownTime) {
    if (energyCountdownText != nullptr) energyCountdownText->SetText(FormatCountdown(cooldownTime));
}

void CurrencyViewManager::Shake(engine::SceneObject* panel, engine::Vec2 restPosition) {
    if (panel == nullptr) return;
    // The tween is registered under the panel's Life(), the same handle LoadCounter asks about;
    // without it, a load during a shake would record a displaced position as the rest position.
    // The rest position is captured by value when the shake starts, so overlapping shakes end at
    // the same place.
    engine::Tweens()
        .Punch([panel] { return panel->LocalPosition(); },
               [panel](engine::Vec2 p) { panel->SetLocalPosition(p); }, kShakePunch, kShakeSeconds,
               kShakeVibrato, kShakeElasticity)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(panel->Life())
        .OnComplete([panel, restPosition] { panel->SetLocalPosition(restPosition); });
}

void CurrencyViewManager::ShakeGemsPanel() {
    Shake(gemsPanel, gemsPanelPosition);
}
void CurrencyViewManager::ShakeCoinsPanel() {
    Shake(coinsPanel, coinsPanelPosition);
}
void CurrencyViewManager::ShakeEnergyPanel() {
    Shake(energyPanel, energyPanelPosition);
}

// Gives the world position, while the stored rest positions are local, so the two must not be
// mixed. An unset panel gives a default Vec2.
engine::Vec2 CurrencyViewManager::PositionOf(const engine::SceneObject* panel) {
    return panel != nullptr ? panel->Position() : engine::Vec2{};
}

engine::Vec2 CurrencyViewManager::GemsPanelPosition() const {
    return PositionOf(gemsPanel);
}
engine::Vec2 CurrencyViewManager::CoinsPanelPosition() const {
    return PositionOf(coinsPanel);
}
engine::Vec2 CurrencyViewManager::EnergyPanelPosition() const {
    return PositionOf(energyPanel);
}

}  // namespace wagtide
