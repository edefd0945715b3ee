#include "game/scenes/MainSceneGraph.h"

#include "game/ads/AdsManager.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeGridManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/branchview/BranchViewManager.h"
#include "game/buildings/MapBuildingManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryManager.h"
#include "game/map/MapManager.h"
#include "game/map/TasksManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/purchases/InAppManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LanguageManager.h"
#include "game/services/StatisticsUploadManager.h"
#include "game/services/notifications/PushNotificationManager.h"
#include "game/startup/GameManager.h"
#include "game/store/StoreManager.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/tutorial/TutorialManager.h"

namespace wagtide {

void MainSceneGraph::ConnectTo(GameManager& game) {
    gameManager = &game;
    game.saveLoaded.Connect([this, life = Life()] {
        if (life.Alive()) Load();
    });
}

// What progression tells the layers above it: the clock, the store, the selection panel, the
// ready-to-spawn queue and the tutorial.
void MainSceneGraph::ConnectCurrencyEvents() {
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

void MainSceneGraph::Load() {
    // Every manager's one Load.../Set... call, in the order the managers rely on: each may use
    // everything loaded above it. A manager that is not in the scene is skipped.
    wiringOrder_.clear();
    if (gameManager != nullptr) jsonPlayerData = gameManager->jsonPlayerData;
    auto row = [this](const char* call, bool present, auto&& wire) {
        if (!present) return;
        wire();
        wiringOrder_.push_back(call);
    };
    row("CurrencyManager.LoadCurrencies", currencyManager != nullptr, [&] {
        ConnectCurrencyEvents();
        currencyManager->LoadCurrencies({.gameData = *gameData,
                                         .jsonPlayerData = *jsonPlayerData,
                                         .jsonPlayerDataManager = *jsonPlayerDataManager,
                                         .experienceManager = experienceManager,
                                         .popUpManager = popUpManager,
                                         .currencyViewManager = currencyViewManager,
                                         .sounds = audioManager,
                                         .device = device,
                                         .selfOpeningPopUps = selfOpeningPopUps});
    });
    row("ExperienceManager.LoadExperiencePanelData",
        experienceManager != nullptr && currencyManager != nullptr, [&] {
            experienceManager->LoadExperiencePanelData(
                {.gameData = *gameData,
                 .jsonPlayerData = *jsonPlayerData,
                 .jsonPlayerDataManager = *jsonPlayerDataManager,
                 .currencyManager = *currencyManager,
                 .experienceViewManager = experienceViewManager});
        });
    // The store, then the in-app store that puts its prices on the store's packs.
    row("StoreManager.LoadShop", storeManager != nullptr, [&] {
        storeManager->LoadShop({.gameData = *gameData,
                                .jsonPlayerData = *jsonPlayerData,
                                .jsonPlayerDataManager = *jsonPlayerDataManager,
                                .currencyManager = *currencyManager,
                                .random = *random,
                                .wallClock = *wallClock,
                                .branchViewManager = branchViewManager,
                                .readyToSpawnManager = readyToSpawnManager,
                                .adsManager = adsManager,
                                .inAppManager = inAppManager,
                                .mergeItemAnimationManager = mergeItemAnimationManager});
    });
    row("InAppManager.LoadIaps", inAppManager != nullptr, [&] {
        inAppManager->LoadIaps({.gameData = *gameData,
                                .jsonPlayerDataManager = *jsonPlayerDataManager,
                                .currencyManager = currencyManager,
                                .purchaseService = purchaseService});
    });
    row("TimeManager.StartTime", timeManager != nullptr, [&] {
        if (storeManager != nullptr) {
            timeManager->dayPassed.Connect([store = storeManager] { store->DayPassed(); });
        }
        timeManager->StartTime(
            {.jsonPlayerData = *jsonPlayerData,
             .jsonPlayerDataManager = *jsonPlayerDataManager,
             .gameData = *gameData,
             .currencyManager = *currencyManager,
             .mergeGridHighlightManager =
                 mergeGridManager ? mergeGridManager->mergeGridHighlightManager : nullptr,
             .statisticsUploadManager = statisticsUploadManager});
    });
    row("PushNotificationManager.LoadNotificationData", pushNotificationManager != nullptr, [&] {
        pushNotificationManager->LoadNotificationData(*gameData, *jsonPlayerData,
                                                      *jsonPlayerDataManager);
    });
    row("WheelOfFortuneManager.LoadWheel", wheelOfFortuneManager != nullptr, [&] {
        wheelOfFortuneManager->LoadWheel({.gameData = *gameData,
                                          .jsonPlayerData = *jsonPlayerData,
                                          .jsonPlayerDataManager = *jsonPlayerDataManager,
                                          .readyToSpawnManager = readyToSpawnManager,
                                          .timeManager = timeManager,
                                          .adsManager = adsManager,
                                          .pushNotificationManager = pushNotificationManager,
                                          .mergeItemAnimationManager = mergeItemAnimationManager,
                                          .selfOpeningPopUps = selfOpeningPopUps});
    });
    row("AdsManager.LoadAdsManager", adsManager != nullptr, [&] {
        adsManager->LoadAdsManager(
            {.rewards = adRewards, .inAppManager = inAppManager, .popUpManager = popUpManager});
    });
    row("MergeGridManager.LoadGrid", mergeGridManager != nullptr, [&] {
        mergeGridManager->LoadGrid({.jsonPlayerData = *jsonPlayerData,
                                    .jsonPlayerDataManager = *jsonPlayerDataManager,
                                    .gameData = *gameData,
                                    .currencyManager = *currencyManager,
                                    .inventoryManager = inventoryManager,
                                    .selectionManager = selectionManager,
                                    .timeManager = timeManager,
                                    .readyToSpawnManager = readyToSpawnManager,
                                    .mapQuestCompletionChecker = mapQuestCompletionChecker,
                                    .tasksManager = tasksManager,
                                    .puppyQuestManager = puppyQuestManager,
                                    .audioManager = audioManager,
                                    .popUpManager = popUpManager});
    });
    row("DragAndDropManager.Load", dragAndDropManager != nullptr, [&] {
        dragAndDropManager->Load({.selectionManager = selectionManager,
                                  .inventoryPanelEventHandler = inventoryDrop,
                                  .puppyPanelEventHandler = puppyDrop});
    });
    row("InventoryManager.LoadInventory", inventoryManager != nullptr, [&] {
        inventoryManager->LoadInventory({.jsonPlayerData = *jsonPlayerData,
                                         .jsonPlayerDataManager = *jsonPlayerDataManager,
                                         .gameData = *gameData,
                                         .mergeGridManager = mergeGridManager,
                                         .currencyManager = currencyManager});
    });
    row("ReadyToSpawnManager.LoadReadyToSpawnQueue", readyToSpawnManager != nullptr, [&] {
        readyToSpawnManager->LoadReadyToSpawnQueue({.gameData = *gameData,
                                                    .jsonPlayerData = *jsonPlayerData,
                                                    .jsonPlayerDataManager = *jsonPlayerDataManager,
                                                    .mergeGridManager = mergeGridManager});
    });
    row("SelectionManager.SetNoItemSelected", selectionManager != nullptr, [&] {
        selectionManager->SetNoItemSelected({.gameData = *gameData,
                                             .jsonPlayerData = *jsonPlayerData,
                                             .mergeGridManager = mergeGridManager,
                                             .currencyManager = currencyManager,
                                             .timeManager = timeManager});
    });
    row("BranchViewManager.LoadBranchViewData", branchViewManager != nullptr, [&] {
        branchViewManager->LoadBranchViewData({.gameData = *gameData,
                                               .jsonPlayerData = *jsonPlayerData,
                                               .jsonPlayerDataManager = *jsonPlayerDataManager,
                                               .selectionManager = selectionManager});
    });
    row("PuppyManager.LoadPuppies", puppyManager != nullptr, [&] {
        puppyManager->LoadPuppies({.jsonPlayerData = *jsonPlayerData,
                                   .gameData = *gameData,
                                   .puppyQuestManager = puppyQuestManager,
                                   .mergeScreenPuppy = boardPuppy,
                                   .mapPuppy = mapPuppy});
    });
    row("PuppyQuestManager.LoadPuppyQuests", puppyQuestManager != nullptr, [&] {
        static const std::vector<PuppyScreen> kNoScreens;
        puppyQuestManager->LoadPuppyQuests(
            {.jsonPlayerData = *jsonPlayerData,
             .jsonPlayerDataManager = *jsonPlayerDataManager,
             .gameData = *gameData,
             .puppyScreens = puppyManager != nullptr ? puppyManager->PuppyScreens() : kNoScreens,
             .mergeGridManager = mergeGridManager,
             .currencyManager = currencyManager,
             .puppyManager = puppyManager,
             .puppyAnimationManager = boardPuppy,
             .mergeItemAnimationManager = mergeItemAnimationManager,
             .sounds = audioManager});
    });
    row("AudioManager.LoadAudio", audioManager != nullptr, [&] {
        audioManager->LoadAudio(*jsonPlayerData, *jsonPlayerDataManager, musicSlider, sfxSlider);
    });
    row("LanguageManager.LoadLanguage", languageManager != nullptr,
        [&] { languageManager->LoadLanguage(*jsonPlayerData, *jsonPlayerDataManager); });
    row("PuppyQuestManager.CheckQuestCompletion", puppyQuestManager != nullptr,
        [&] { puppyQuestManager->CheckQuestCompletion(); });
    row("MapManager.LoadMap", mapManager != nullptr, [&] {
        mapManager->LoadMap({.gameData = *gameData,
                             .jsonPlayerData = *jsonPlayerData,
                             .jsonPlayerDataManager = *jsonPlayerDataManager,
                             .mergeItemAnimationManager = mergeItemAnimationManager,
                             .mergeGridManager = mergeGridManager,
                             .currencyManager = currencyManager,
                             .readyToSpawnManager = readyToSpawnManager,
                             .branchViewManager = branchViewManager,
                             .timeManager = timeManager,
                             .popUpManager = popUpManager,
                             .mapBuildingManager = mapBuildingManager,
                             .selfOpeningPopUps = selfOpeningPopUps});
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
        mapTasksManager->SetTasksPanel({.gameData = *gameData,
                                        .jsonPlayerData = *jsonPlayerData,
                                        .mapManager = mapManager,
                                        .mergeGridManager = mergeGridManager,
                                        .branchViewManager = branchViewManager,
                                        .mapQuestCompletionChecker = mapQuestCompletionChecker,
                                        .mapBuildingManager = mapBuildingManager});
    });
    row("TutorialManager.LoadTutorial",
        tutorialManager != nullptr && !jsonPlayerData->TutorialCompleted, [&] {
            tutorialManager->LoadTutorial(
                {.jsonPlayerData = *jsonPlayerData,
                 .jsonPlayerDataManager = *jsonPlayerDataManager,
                 .gameData = *gameData,
                 .mergeItemsInField =
                     mergeGridManager ? &mergeGridManager->GetMergeItemsInField() : nullptr,
                 .puppyManager = puppyManager,
                 .mapManager = mapManager,
                 .inventoryManager = inventoryManager,
                 .selectionManager = selectionManager});
        });
}

}  // namespace wagtide
