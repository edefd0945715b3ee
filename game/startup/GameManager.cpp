#include "game/startup/GameManager.h"

#include "engine/core/Log.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

void GameManager::Start() {
    RunStartRoutine();
}

void GameManager::RunStartRoutine() {
    if (started_) return;
    started_ = true;
    jsonPlayerDataManager->LoadJsonFiles(*gameData);
    gameData->jsonPlayerDataManager = jsonPlayerDataManager;
    jsonPlayerData = &jsonPlayerDataManager->GetJsonPlayerData();

    // An empty board list gets the starting field (also on an old record); the starting
    // currencies and inventory slots go only to a new record, so an emptied board never grants
    // them again nor overwrites what the inventory holds.
    if (!jsonPlayerData->PlayerMergeItems || jsonPlayerData->PlayerMergeItems->empty()) {
        LoadInitialPlayerMergeItems();
        if (jsonPlayerData->FirstLaunch) {
            FirstLaunch();
        } else {
            engine::Log::Info(
                "the board list was empty: the starting field is placed again, "
                "currencies and inventory are kept");
        }
    }
    if (!jsonPlayerData->NotificationRequestAccepted)
        jsonPlayerDataManager->SetNotificationAcceptState(true);
    CarryOverPuppyLevel();
    saveLoaded.Emit();
}

// Places the settings' starting field by adding one save entry per cell. Panel ids run on across
// the rows instead of restarting: with rows of three entries, the second entry of the second row
// gets panel 4. It only adds, so the caller makes sure the list is empty first.
void GameManager::LoadInitialPlayerMergeItems() {
    // Read once, so all starting items carry the same time. The time manager may be missing from
    // the scene, and then the save API's clock is used.
    const std::int64_t now =
        timeManager ? timeManager->GetCurrentTime() : jsonPlayerDataManager->GetCurrentTime();
    const auto knownItems = static_cast<int>(gameData->mergeItemImages.size());
    int panelId = 0;
    for (const auto& row : gameData->mergeSettings.StartingField) {
        for (const auto& entry : row) {
            int itemId = entry.ItemId;
            // Valid ids run from 0 to knownItems - 1, as they index the catalogue's images. With
            // 10 known items, id 9 is kept while 10 or -1 becomes 0. The cell is still filled
            // rather than skipped, so the panel ids after it do not shift.
            if (itemId < 0 || itemId >= knownItems) {
                engine::Log::Error("unknown merge item in settings");
                itemId = 0;
            }
            jsonPlayerDataManager->AddPlayerDataMergeItem(panelId, itemId, false,
                                                          entry.ItemLockStatus, now, 0, 0, true);
            ++panelId;
        }
    }
}

// Does not test the flag itself; the caller does. Calling it again would add further slots and
// currencies, because the steps add to what the record holds.
void GameManager::FirstLaunch() {
    jsonPlayerDataManager->SetFirstLaunchStatus(false);
    AddInitialInventorySlots();
    SetInitialCurrencyValues();
}

void GameManager::AddInitialInventorySlots() {
    for (int i = 0; i < gameData->mergeSettings.PlayerStartingInventorySlots; ++i)
        jsonPlayerDataManager->AddMergeItemInventorySlot();
    const int startingItems[] = {132, 115};
    const auto& slots = jsonPlayerData->PlayerInventorySlots;
    for (int slot = 0; slot < 2; ++slot) {
        if (slots && slot < static_cast<int>(slots->size()) &&
            (*slots)[static_cast<std::size_t>(slot)].ContainsItem) {
            continue;  // never overwrite an item the slot holds
        }
        if (startingItems[slot] >= static_cast<int>(gameData->mergeItems.MergeItemsData.size())) {
            engine::Log::Error("unknown merge item in the starting bag, left out");
            continue;
        }
        jsonPlayerDataManager->UpdatedPlayerInventorySlot(slot, NewItemRecord(startingItems[slot]));
    }
}

// Adds the starting amounts to the balances in the record instead of setting them, so each call
// raises them again.
void GameManager::SetInitialCurrencyValues() {
    jsonPlayerDataManager->IncreasePlayerCurrentGems(gameData->mergeSettings.PlayerStartingGems);
    jsonPlayerDataManager->IncreasePlayerCurrentCoins(gameData->mergeSettings.PlayerStartingCoins);
}

// Moves the first puppy's level, experience and reward state over the player's own values,
// replacing them. A puppy at level 4 with 120 points gives the player level 4 and 120 points and
// is left at 0 and 0. Level 0 with 30 points is moved too, since one positive value is enough.
void GameManager::CarryOverPuppyLevel() {
    if (!jsonPlayerData->PlayerPuppies || jsonPlayerData->PlayerPuppies->empty()) return;
    PlayerPuppy& first = jsonPlayerData->PlayerPuppies->front();
    if (first.puppyLevel <= 0 && first.puppyExperiencePoints <= 0) return;
    jsonPlayerData->PlayerCurrentExperience = first.puppyExperiencePoints;
    jsonPlayerData->PlayerCurrentLevel = first.puppyLevel;
    jsonPlayerData->playerLevelUpRewardClaimed = first.puppyRewardClaimed;
    // Zeroing both values makes the move happen once: the next start returns early above, so
    // progress the player has made since is not overwritten.
    first.puppyExperiencePoints = 0;
    first.puppyLevel = 0;
}

}  // namespace wagtide
