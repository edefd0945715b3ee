#include "game/startup/GameManager.h"

#include "engine/core/Log.h"
#include "game/board/MergeGridManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

void GameManager::Start() { RunStartRoutine(); }

void GameManager::RunStartRoutine() {
    if (started_) return;
    started_ = true;
    if (!jsonPlayerDataManager || !gameData) {
        engine::Log::Error("main scene has no save or catalogue; nothing to start");
        return;
    }
    jsonPlayerDataManager->LoadJsonFiles(*gameData);
    gameData->jsonPlayerDataManager = jsonPlayerDataManager;
    jsonPlayerData = &jsonPlayerDataManager->GetJsonPlayerData();

    // The emptiness of the board list marks a first launch (also on an old record).
    if (!jsonPlayerData->PlayerMergeItems || jsonPlayerData->PlayerMergeItems->empty()) {
        LoadInitialPlayerMergeItems();
        FirstLaunch();
    }
    if (!jsonPlayerData->NotificationRequestAccepted)
        jsonPlayerDataManager->SetNotificationAcceptState(true);
    CarryOverPuppyLevel();
    WireManagers();
}

void GameManager::LoadInitialPlayerMergeItems() {
    const std::int64_t now =
        timeManager ? timeManager->GetCurrentTime() : jsonPlayerDataManager->GetCurrentTime();
    const auto knownItems = static_cast<int>(gameData->mergeItemImages.size());
    int panelId = 0;
    for (const auto& row : gameData->mergeSettings.StartingField) {
        for (const auto& entry : row) {
            int itemId = entry.ItemId;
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

void GameManager::FirstLaunch() {
    jsonPlayerDataManager->SetFirstLaunchStatus(false);
    AddInitialInventorySlots();
    SetInitialCurrencyValues();
}

void GameManager::AddInitialInventorySlots() {
    for (int i = 0; i < gameData->mergeSettings.PlayerStartingInventorySlots; ++i)
        jsonPlayerDataManager->AddMergeItemInventorySlot();
    const int startingItems[] = {132, 115};
    for (int slot = 0; slot < 2; ++slot) {
        PlayerDataMergeItem item;
        item.PanelId = 0;
        item.ItemId = startingItems[slot];
        item.Disabled = false;
        item.ItemLockStatus = ItemLockStatus::Unlocked;
        item.CooldownTime = 0;
        item.TotalSpawnCount = 0;
        item.UnlockTimeStart = 0;
        item.TimeUnlocked = true;
        jsonPlayerDataManager->UpdatedPlayerInventorySlot(slot, item);
    }
}

void GameManager::SetInitialCurrencyValues() {
    jsonPlayerDataManager->IncreasePlayerCurrentGems(gameData->mergeSettings.PlayerStartingGems);
    jsonPlayerDataManager->IncreasePlayerCurrentCoins(gameData->mergeSettings.PlayerStartingCoins);
}

void GameManager::CarryOverPuppyLevel() {
    if (!jsonPlayerData->PlayerPuppies || jsonPlayerData->PlayerPuppies->empty()) return;
    PlayerPuppy& first = jsonPlayerData->PlayerPuppies->front();
    if (first.puppyLevel <= 0 && first.puppyExperiencePoints <= 0) return;
    jsonPlayerData->PlayerCurrentExperience = first.puppyExperiencePoints;
    jsonPlayerData->PlayerCurrentLevel = first.puppyLevel;
    jsonPlayerData->playerLevelUpRewardClaimed = first.puppyRewardClaimed;
    first.puppyExperiencePoints = 0;
    first.puppyLevel = 0;
}

void GameManager::WireManagers() {
    // One row per manager, in the order the managers rely on. Rows of features that are not in
    // the game yet (store, notifications, wheel, ads, inventory, branch view, puppies, audio,
    // language, quests, map, tasks, tutorial) join at their place when those land.
    if (currencyManager)
        currencyManager->LoadCurrencies(gameData, jsonPlayerData, jsonPlayerDataManager,
                                        timeManager, /*storeManager*/ nullptr,
                                        /*pushNotificationManager*/ nullptr,
                                        /*wheelOfFortuneManager*/ nullptr, economyManager,
                                        experienceManager, readyToSpawnManager,
                                        /*tutorialManager*/ nullptr, /*popUpManager*/ nullptr,
                                        selectionManager);
    if (timeManager)
        timeManager->StartTime(jsonPlayerData, jsonPlayerDataManager, gameData, currencyManager,
                               /*storeManager*/ nullptr, /*mergeGridHighlightManager*/ nullptr);
    if (mergeGridManager)
        mergeGridManager->LoadGrid(jsonPlayerData, jsonPlayerDataManager, gameData,
                                   /*inventoryManager*/ nullptr, selectionManager,
                                   currencyManager, timeManager, readyToSpawnManager,
                                   /*mapQuestCompletionChecker*/ nullptr, /*tasksManager*/ nullptr);
    if (readyToSpawnManager)
        readyToSpawnManager->LoadReadyToSpawnQueue(gameData, mergeGridManager, jsonPlayerData,
                                                   jsonPlayerDataManager);
    if (selectionManager)
        selectionManager->SetNoItemSelected(gameData, jsonPlayerData, mergeGridManager,
                                            currencyManager, timeManager);
}

}  // namespace wagtide
