#include "game/progression/TopBarScreenBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/CurrencyViewManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/progression/TopBarNames.h"
#include "game/ui/FillBar.h"
#include "game/ui/Palette.h"
#include "game/ui/PressScale.h"
#include "game/ui/UiCounter.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kBarTop = 30.0f;
constexpr float kCounterHeight = 88.0f;
constexpr float kCounterTop = kBarTop + 12.0f;
constexpr float kCounterTextSize = 40.0f;
// The level badge's drawing order while the experience panel is open: above the pop-up layer
// (20), below the flying rewards (30).
constexpr int kLiftedBadgeOrder = 25;

void BuildLevelBadge(SceneObject* screen, ExperienceViewManager& view,
                     ExperienceManager& experienceManager) {
    SceneObject* badge =
        MakeChild(screen, TopBarNames::kLevelBadge, {0, 0}, {24, kBarTop}, {196, 112});
    // A clear hit area over the whole badge: a tap anywhere on it opens the experience panel.
    auto* hitArea = badge->AddComponent<engine::Image>();
    hitArea->SetColor(engine::Color{1, 1, 1, 0});
    auto* button = badge->AddComponent<engine::Button>();
    badge->AddComponent<PressScale>();
    ExperienceManager* experience = &experienceManager;
    button->onClick.AddPersistentListener([experience, life = experience->Life()] {
        if (life.Alive()) experience->ShowExperiencePanel();
    });

    engine::Image* fill =
        MakeFillBar(badge, "ExperienceBar", {0, 0.5f}, {70, 4}, {124, 54}, Palette::kExperience);

    // The numbers on the bar, right of the star, reaching under the star's rim for the long
    // numbers: drawn before the star, so a two-digit level stays whole above them.
    TextStyle valueStyle = TextStyle::Number().Sized(24).With(Palette::kInkOnColour);
    valueStyle.outlineWidth = 3;
    valueStyle.outlineColor = Palette::kExperience;
    SceneObject* valueArea =
        MakeChild(badge, TopBarNames::kExperienceValue, {0, 0.5f}, {72, 4}, {122, 54});
    engine::Label* value = MakeLabel(valueArea, "Value", "", valueStyle, 0, 0);
    // Short numbers keep clear of the star; only the long ones reach under it.
    value->hAlign = engine::HorizontalAlign::Right;
    view.nonPopUpBadgeValueText = value;

    SceneObject* star = MakeChild(badge, "LevelStar", {0, 0.5f}, {0, 0}, {112, 112});
    auto* starImage = star->AddComponent<engine::Image>();
    starImage->SetPicture("xp");
    starImage->raycastTarget = false;
    TextStyle levelStyle = TextStyle::Number().Sized(46).With(Palette::kInkOnColour);
    levelStyle.outlineWidth = 4;
    levelStyle.outlineColor = Palette::kWarmLip;
    engine::Label* level = MakeLabel(star, TopBarNames::kLevelNumber, "0", levelStyle, 0, 6);

    auto* lift = badge->AddComponent<engine::Canvas>();
    lift->sortOrder = kLiftedBadgeOrder;
    view.nonPopUpBadgeLift = lift;
    view.nonPopUpBadgeCanvas = badge;
    view.nonPopUpBadge = star;
    view.nonPopUpBadgeExperienceBar = fill;
    view.nonPopUpBadgeLevel = level;
}

CounterView BuildCounter(SceneObject* screen, const char* name, const char* picture, float left,
                         float width) {
    // The "+" at the counter's end opens the store.
    CounterView counter = MakeCounter(screen, name, picture, 0, {width, kCounterHeight}, true);
    if (counter.value) counter.value->SetFontSize(kCounterTextSize);
    Place(*counter.root, {0, 0}, {left, kCounterTop}, {width, kCounterHeight});
    return counter;
}

void BuildEnergyCountdown(SceneObject* screen, CurrencyViewManager& view, float left, float width) {
    PanelLook look = PanelLook::Pill(Palette::kEnergy);
    look.outlineWidth = 3;
    look.outlineColor = Palette::kCard;
    look.shadowBlur = 10;
    look.shadowOffset = {0, 4};
    const Vec2 size{150, 48};
    engine::Image* holder = MakePanel(
        screen, TopBarNames::kEnergyCountdown, {0, 0},
        {left + (width - size.x) * 0.5f + 20, kCounterTop + kCounterHeight - 12}, size, look);
    holder->raycastTarget = false;
    MakePicture(&holder->Object(), "Clock", "clock", {0, 0.5f}, {8, 0}, {38, 38});
    TextStyle style = TextStyle::Number().Sized(32).With(Palette::kInkOnColour);
    style.outlineWidth = 3;
    style.outlineColor = Palette::kPrimaryLip;
    engine::Label* text = MakeLabel(&holder->Object(), "Time", "", style, 0, 0);
    text->Object().StretchToParent(44, 0, 10, 0);
    holder->Object().SetActive(false);

    view.energyCountdownTextHolder = &holder->Object();
    view.energyCountdownText = text;
}

}  // namespace

void BuildTopBar(SceneObject* band, CurrencyViewManager& currencyView,
                 ExperienceViewManager& experienceView, ExperienceManager& experienceManager) {
    BuildLevelBadge(band, experienceView, experienceManager);

    // Badge, energy, coins and gems share the width with room for each counter's icon and "+".
    constexpr float kEnergyLeft = 240, kEnergyWidth = 250;
    // Built before the counter so that the counter is drawn over the tag's top edge.
    BuildEnergyCountdown(band, currencyView, kEnergyLeft, kEnergyWidth);
    const CounterView energy =
        BuildCounter(band, TopBarNames::kEnergyCounter, "energy", kEnergyLeft, kEnergyWidth);
    const CounterView coins = BuildCounter(band, TopBarNames::kCoinsCounter, "coin", 528, 256);
    const CounterView gems = BuildCounter(band, TopBarNames::kGemsCounter, "gem", 822, 234);

    currencyView.energyPanel = energy.root;
    currencyView.energyText = energy.value;
    currencyView.coinsPanel = coins.root;
    currencyView.coinsText = coins.value;
    currencyView.gemsPanel = gems.root;
    currencyView.gemsText = gems.value;
}

}  // namespace wagtide
