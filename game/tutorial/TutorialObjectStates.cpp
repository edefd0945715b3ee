// The feature gates: which navigation shows at the player's level, and what the running step of
// the step table hides, blocks or shows. A section's end lifts everything its steps gated, so
// the gates never lock a player out.

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/tutorial/TutorialManager.h"

namespace wagtide {
namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr) button->Object().SetActive(shown);
}

void SetPressable(engine::Button* button, bool pressable) {
    if (button != nullptr) button->interactable = pressable;
}

}  // namespace

int TutorialManager::UnlockLevel(LevelGate gate) const {
    const MergeSettings& settings = links_->gameData.mergeSettings;
    switch (gate) {
        case LevelGate::Map:
            return settings.MapLevelUnlock;
        case LevelGate::Store:
            return settings.StoreLevelUnlock;
        case LevelGate::Inventory:
            return settings.InventoryLevelUnlock;
        case LevelGate::None:
            break;
    }
    return 0;
}

std::optional<TutorialStep> TutorialManager::OpenStep() const {
    if (links_->jsonPlayerData.TutorialCompleted || !links_->jsonPlayerData.TutorialStepsCompleted)
        return std::nullopt;
    return FirstOpenStep(*links_->jsonPlayerData.TutorialStepsCompleted);
}

bool TutorialManager::SectionLifted(TutorialSection section) const {
    switch (section) {
        case TutorialSection::Puppy:
            return heartCompleted;
        case TutorialSection::Map:
            return mapCompleted;
        case TutorialSection::Store:
            return storeCompleted;
        case TutorialSection::Bag:
            return inventoryCompleted;
    }
    return true;
}

void TutorialManager::MarkSectionLifted(TutorialSection section) {
    switch (section) {
        case TutorialSection::Puppy:
            heartCompleted = true;
            break;
        case TutorialSection::Map:
            mapCompleted = true;
            break;
        case TutorialSection::Store:
            storeCompleted = true;
            break;
        case TutorialSection::Bag:
            inventoryCompleted = true;
            break;
    }
}

void TutorialManager::SetObjectStates() {
    if (!loaded_ || links_->jsonPlayerData.TutorialCompleted) return;
    const std::optional<TutorialStep> open = OpenStep();
    const int level = Level();
    const bool onBoard = BoardScreenShowing() && !PuppyScreenShowing();
    // The controls the running step gates now (none while its section waits for its level).
    TutorialControls hidden;
    for (const TutorialSectionRow& section : TutorialSections()) {
        const bool levelReached = level >= UnlockLevel(section.levelGate);
        const bool pastLevel = section.gatesUpToLevel >= 0 && level > section.gatesUpToLevel;
        const bool ended = !open || Index(*open) > Index(section.last) || pastLevel;
        const bool running = open && !ended && Index(*open) >= Index(section.first) &&
                             levelReached && (!section.gatesOnBoardOnly || onBoard);
        if (running) {
            const TutorialStepRow& row = RowOf(*open);
            ApplyGates(ControlsOf(section.section), row.hides, row.blocks, row.shows);
            hidden = hidden | row.hides;
        } else if (ended && !SectionLifted(section.section) &&
                   (!section.gatesOnBoardOnly || onBoard)) {
            ApplyGates(ControlsOf(section.section), {}, {}, {});
            MarkSectionLifted(section.section);
        }
    }
    SetGatedNavigation(hidden);
}

// Every control of `controls` takes the state the step gives it: hidden, shown but refusing
// taps, shown only while it runs, or else its ordinary state.
void TutorialManager::ApplyGates(TutorialControls controls, TutorialControls hides,
                                 TutorialControls blocks, TutorialControls shows) {
    using C = TutorialControl;
    auto visible = [&](C control) { return !hides.Has(control); };
    auto gate = [&](C control, engine::SceneObject* object) {
        if (controls.Has(control)) SetShown(object, visible(control));
    };
    gate(C::GemSection, gemSection);
    gate(C::CoinSection, coinSection);
    gate(C::EnergySection, energySection);
    gate(C::SellButton, sellButton);
    if (controls.Has(C::BoardButton)) SetShown(toMergeScreenButton, visible(C::BoardButton));
    if (controls.Has(C::SettingsButton)) SetShown(settingsButton, visible(C::SettingsButton));
    if (controls.Has(C::PuppyButton)) SetPressable(puppyButton, !blocks.Has(C::PuppyButton));
    if (controls.Has(C::DetailsCloseButton))
        SetPressable(closeDetailPanelButton, !blocks.Has(C::DetailsCloseButton));
    if (controls.Has(C::BoardVeil))
        SetShown(tutorialBlockScreenBesidesBottomNavigation, shows.Has(C::BoardVeil));
    if (controls.Has(C::Clouds)) SetShown(tutorialClouds, shows.Has(C::Clouds));
}

// The navigation that opens with the player's level, unless the running step hides it.
void TutorialManager::SetGatedNavigation(TutorialControls hidden) {
    using C = TutorialControl;
    const int level = Level();
    SetShown(inventoryButton, level >= UnlockLevel(LevelGate::Inventory));
    const bool store = level >= UnlockLevel(LevelGate::Store) && !hidden.Has(C::StoreButton);
    SetShown(storeButton, store);
    for (engine::SceneObject* opener : moreStoreOpeners) SetShown(opener, store);
    const bool map = level >= UnlockLevel(LevelGate::Map);
    SetShown(tasksPanelButton, map && !hidden.Has(C::TasksButton));
    SetShown(toMapButton, map && !hidden.Has(C::MapButton));
    // Below the map's level a player who is on the map goes back to the board.
    if (!map && toMergeScreenButton != nullptr && MapShowing()) toMergeScreenButton->Click();
}

void TutorialManager::ShowAllCurrencySections() {
    SetShown(gemSection, true);
    SetShown(coinSection, true);
    SetShown(energySection, true);
    SetShown(sellButton, true);
}

}  // namespace wagtide
