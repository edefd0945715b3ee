// The feature gates: which navigation shows at the player's level and while a section runs.
// Every lock is lifted when its section's last flag is set, so the gates never lock a player out.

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

void TutorialManager::SetObjectStates() {
    if (!loaded_ || jsonPlayerData->TutorialCompleted) return;
    SetGatedNavigation();
    SetPuppySectionStates();
    SetMapSectionStates();
    SetStoreSectionStates();
    SetInventorySectionStates();
}

void TutorialManager::SetGatedNavigation() {
    const MergeSettings& settings = gameData->mergeSettings;
    const int level = Level();
    SetShown(inventoryButton, level >= settings.InventoryLevelUnlock);
    const bool store = level >= settings.StoreLevelUnlock;
    SetShown(storeButton, store);
    for (engine::SceneObject* opener : moreStoreOpeners) SetShown(opener, store);
    const bool map = level >= settings.MapLevelUnlock;
    SetShown(tasksPanelButton, map);
    SetShown(toMapButton, map);
    // Below the map's level a player who is on the map goes back to the board.
    if (!map && toMergeScreenButton != nullptr && MapShowing()) toMergeScreenButton->Click();
}

void TutorialManager::SetPuppySectionStates() {
    if (heartCompleted || Level() > 0) return;
    SetPressable(puppyButton, FlagSet(2));
    if (!FlagSet(0) || !FlagSet(1)) {
        SetShown(gemSection, false);
        SetShown(coinSection, false);
        SetShown(energySection, false);
        SetShown(sellButton, false);
    } else if (!FlagSet(2)) {
        SetShown(gemSection, false);
        SetShown(coinSection, false);
        SetShown(sellButton, false);
        SetShown(energySection, true);
    }
    if (FlagSet(4)) {
        SetShown(tutorialClouds, false);
        SetShown(tutorialMergeScreenTextPanel, false);
        heartCompleted = true;
    } else {
        SetShown(tutorialClouds, true);
        SetShown(tutorialMergeScreenTextPanel, true);
    }
}

void TutorialManager::SetMapSectionStates() {
    if (mapCompleted || Level() < gameData->mergeSettings.MapLevelUnlock) return;
    if (FlagSet(6) && !FlagSet(10)) {
        SetShown(toMergeScreenButton, false);
        SetShown(settingsButton, false);
        SetShown(badgeButton, false);
        SetPressable(closeDetailPanelButton, false);
        return;
    }
    SetShown(toMergeScreenButton, true);
    SetShown(settingsButton, true);
    // The level badge comes back even when the player left the map without restoring the first
    // spot: hidden, it kept the level and its claim out of reach for the rest of the session.
    SetShown(badgeButton, true);
    SetPressable(closeDetailPanelButton, true);
    mapCompleted = true;
}

void TutorialManager::SetStoreSectionStates() {
    if (storeCompleted || Level() < gameData->mergeSettings.StoreLevelUnlock ||
        !BoardScreenShowing() || PuppyScreenShowing())
        return;
    if (FlagSet(10) && !FlagSet(12)) {
        SetShown(toMapButton, false);
        SetShown(tasksPanelButton, false);
        SetShown(tutorialBlockScreenBesidesBottomNavigation, true);
        return;
    }
    SetShown(toMapButton, true);
    SetShown(tasksPanelButton, true);
    SetShown(tutorialBlockScreenBesidesBottomNavigation, false);
    storeCompleted = true;
}

void TutorialManager::SetInventorySectionStates() {
    if (inventoryCompleted) {
        SetShown(tutorialMergeScreenTextPanel, false);
        return;
    }
    if (Level() < gameData->mergeSettings.InventoryLevelUnlock || !BoardScreenShowing() ||
        PuppyScreenShowing())
        return;
    if (FlagSet(12) && !FlagSet(14)) {
        SetShown(storeButton, false);
        for (engine::SceneObject* opener : moreStoreOpeners) SetShown(opener, false);
        SetShown(toMapButton, false);
        SetShown(tasksPanelButton, false);
        SetShown(tutorialBlockScreenBesidesBottomNavigation, true);
        return;
    }
    SetShown(storeButton, true);
    for (engine::SceneObject* opener : moreStoreOpeners) SetShown(opener, true);
    SetShown(toMapButton, true);
    SetShown(tasksPanelButton, true);
    SetShown(tutorialBlockScreenBesidesBottomNavigation, false);
    inventoryCompleted = true;
}

void TutorialManager::ShowAllCurrencySections() {
    SetShown(gemSection, true);
    SetShown(coinSection, true);
    SetShown(energySection, true);
    SetShown(sellButton, true);
}

}  // namespace wagtide
