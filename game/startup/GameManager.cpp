#include "game/startup/GameManager.h"

#include "game/tutorial/TutorialManager.h"

#include "game/buildings/MapBuildingManager.h"

#include "game/ads/AdsManager.h"
#include "game/purchases/InAppManager.h"

#include "engine/core/Log.h"
#include "game/board/MergeGridManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/branchview/BranchViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryManager.h"
#include "game/map/MapManager.h"
#include "game/map/TasksManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LanguageManager.h"
#include "game/services/notifications/PushNotificationManager.h"
#include "game/store/StoreManager.h"
#include "game/store/WheelOfFortuneManager.h"

namespace wagtide {

void GameManager::Start() {
    RunStartRoutine();
}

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

// What progression tells the layers above it: the clock, the store, the selection panel, the
// ready-to-spawn queue and the tutorial.
void GameManager::ConnectCurrencyEvents() {
    if (timeManager != nullptr) {
        currencyManager->energyCapLeft.Connect(
            [time = timeManager] { time->CalculateEnergyReplenish(); });
    }
    if (storeManager != nullptr) {
        currencyManager->currencyTopUpRequested.Connect(
            [store = storeManager] { store->LoadCurrencyOnlyPopUp(); });
        currencyManager->energyTopUpRequested.Connect(
            [store = storeManager] { store->LoadEnergyOnlyPopUp(); });
    }
    if (selectionManager != nullptr) {
        currencyManager->coinSpendAttempted.Connect(
            [selection = selectionManager] { selection->SetBaseTexts(); });
    }
    if (experienceManager == nullptr) return;
    if (readyToSpawnManager != nullptr) {
        experienceManager->levelUpRewardClaimed.Connect(
            [ready = readyToSpawnManager, flights = mergeItemAnimationManager](
                const PlayerDataMergeItem& reward, engine::Vec2 from) {
                ready->AddFlyingReward(reward, from, flights,
                                       ExperienceManager::kRewardFlightSeconds);
            });
    }
    if (tutorialManager != nullptr) {
        experienceManager->unlockLevelReached.Connect(
            [tutorial = tutorialManager] { tutorial->CheckWhetherToStartATutorialSection(); });
    }
}

void GameManager::WireManagers() {
    // Every manager's one Load.../Set... call, in the order the managers rely on: each may use
    // everything loaded above it. A manager that is not in the scene is skipped. Managers of
    // features still to come (notifications, inventory, branch view, puppies,
    // audio, language, puppy quests, map, tasks) take their rows at their place.
    wiringOrder_.clear();
    auto row = [this](const char* call, bool present, auto&& wire) {
        if (!present) return;
        wire();
        wiringOrder_.push_back(call);
    };
    row("CurrencyManager.LoadCurrencies", currencyManager != nullptr, [&] {
        ConnectCurrencyEvents();
        currencyManager->LoadCurrencies(gameData, jsonPlayerData, jsonPlayerDataManager,
                                        /*pushNotificationManager*/ nullptr, economyManager,
                                        experienceManager, popUpManager);
    });
    // The store, then the in-app store that puts its prices on the store's packs.
    row("StoreManager.LoadShop", storeManager != nullptr, [&] {
        storeManager->LoadShop(gameData, jsonPlayerData, jsonPlayerDataManager, branchViewManager,
                               readyToSpawnManager, currencyManager, adsManager);
    });
    row("InAppManager.LoadIaps", inAppManager != nullptr, [&] {
        inAppManager->jsonPlayerDataManager = jsonPlayerDataManager;
        inAppManager->currencyManager = currencyManager;
        inAppManager->LoadIaps(*gameData);
    });
    row("TimeManager.StartTime", timeManager != nullptr, [&] {
        if (storeManager != nullptr) {
            timeManager->dayPassed.Connect([store = storeManager] { store->DayPassed(); });
        }
        timeManager->StartTime(
            jsonPlayerData, jsonPlayerDataManager, gameData, currencyManager,
            mergeGridManager ? mergeGridManager->mergeGridHighlightManager : nullptr);
    });
    row("PushNotificationManager.LoadNotificationData", pushNotificationManager != nullptr, [&] {
        pushNotificationManager->LoadNotificationData(gameData, jsonPlayerData,
                                                      jsonPlayerDataManager);
    });
    row("WheelOfFortuneManager.LoadWheel", wheelOfFortuneManager != nullptr, [&] {
        wheelOfFortuneManager->LoadWheel(gameData, jsonPlayerData, jsonPlayerDataManager,
                                         readyToSpawnManager, timeManager, adsManager,
                                         pushNotificationManager);
    });
    row("AdsManager.LoadAdsManager", adsManager != nullptr,
        [&] { adsManager->LoadAdsManager(adRewards); });
    row("MergeGridManager.LoadGrid", mergeGridManager != nullptr, [&] {
        mergeGridManager->LoadGrid(jsonPlayerData, jsonPlayerDataManager, gameData,
                                   inventoryManager, selectionManager, currencyManager, timeManager,
                                   readyToSpawnManager, mapQuestCompletionChecker, tasksManager);
    });
    row("InventoryManager.LoadInventory", inventoryManager != nullptr, [&] {
        inventoryManager->LoadInventory(jsonPlayerData, jsonPlayerDataManager, gameData,
                                        mergeGridManager, currencyManager);
    });
    row("ReadyToSpawnManager.LoadReadyToSpawnQueue", readyToSpawnManager != nullptr, [&] {
        readyToSpawnManager->LoadReadyToSpawnQueue(gameData, mergeGridManager, jsonPlayerData,
                                                   jsonPlayerDataManager);
    });
    row("SelectionManager.SetNoItemSelected", selectionManager != nullptr, [&] {
        selectionManager->SetNoItemSelected(gameData, jsonPlayerData, mergeGridManager,
                                            currencyManager, timeManager);
    });
    row("BranchViewManager.LoadBranchViewData", branchViewManager != nullptr, [&] {
        branchViewManager->LoadBranchViewData(gameData, selectionManager, jsonPlayerData,
                                              jsonPlayerDataManager);
    });
    row("PuppyManager.LoadPuppies", puppyManager != nullptr, [&] {
        puppyManager->LoadPuppies(jsonPlayerData, jsonPlayerDataManager, gameData, mergeGridManager,
                                  /*adsManager*/ nullptr, currencyManager, economyManager);
    });
    row("AudioManager.LoadAudio", audioManager != nullptr, [&] {
        audioManager->LoadAudio(jsonPlayerData, jsonPlayerDataManager, musicSlider, sfxSlider);
    });
    row("LanguageManager.LoadLanguage", languageManager != nullptr,
        [&] { languageManager->LoadLanguage(jsonPlayerData, jsonPlayerDataManager); });
    row("PuppyQuestManager.CheckQuestCompletion", puppyQuestManager != nullptr,
        [&] { puppyQuestManager->CheckQuestCompletion(); });
    row("MapManager.LoadMap", mapManager != nullptr, [&] {
        mapManager->LoadMap(gameData, jsonPlayerData, jsonPlayerDataManager,
                            mergeItemAnimationManager, mergeGridManager, currencyManager,
                            readyToSpawnManager, branchViewManager, timeManager, popUpManager);
    });
    // The buildings load again with the map's areas (the map hands itself over then); until the
    // map has loaded its areas they load here.
    row("MapBuildingManager.LoadMapBuildings", mapBuildingManager != nullptr, [&] {
        mapBuildingManager->LoadMapBuildings(
            {gameData, mergeGridManager, currencyManager, timeManager, jsonPlayerData,
             jsonPlayerDataManager, popUpManager, mergeItemAnimationManager},
            mapManager);
    });
    row("TasksManager.SetTasksPanel", mapTasksManager != nullptr, [&] {
        mapTasksManager->SetTasksPanel(gameData, mapManager, jsonPlayerData, mergeGridManager,
                                       branchViewManager, mapQuestCompletionChecker,
                                       mapBuildingManager);
    });
    row("TutorialManager.LoadTutorial",
        tutorialManager != nullptr && !jsonPlayerData->TutorialCompleted, [&] {
            tutorialManager->LoadTutorial(
                mergeGridManager ? &mergeGridManager->GetMergeItemsInField() : nullptr,
                jsonPlayerData, jsonPlayerDataManager, puppyManager, gameData, mapManager,
                inventoryManager);
        });
}

}  // namespace wagtide
