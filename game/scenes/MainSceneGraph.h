#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/AdRewards.h"

namespace engine {
class Device;
class PurchaseService;
class Random;
class Slider;
class WallClock;
}  // namespace engine

namespace wagtide {

class GameData;
class GameManager;
class JsonPlayerData;
class JsonPlayerDataManager;
class CurrencyManager;
class TimeManager;
class MergeGridManager;
class DragAndDropManager;
class DropPanelEventHandler;
class ReadyToSpawnManager;
class SelectionManager;
class ExperienceManager;
class MergeItemAnimationManager;
class MapManager;
class MapQuestCompletionChecker;
class TasksManager;
class BoardTasks;
class PuppyManager;
class PuppyQuestManager;
class PuppyAnimationManager;
class InventoryManager;
class BranchViewManager;
class LanguageManager;
class AudioManager;
class PushNotificationManager;
class AdsManager;
class InAppManager;
class MapBuildingManager;
class PopUpManager;
class StoreManager;
class WheelOfFortuneManager;
class TutorialManager;
class CurrencyViewManager;
class ExperienceViewManager;
class CurrencySounds;
class SelfOpeningPopUps;
class StatisticsUploadManager;

// The main scene's composition root: who talks to whom. The main scene's builder sets each of
// the scene's objects here once as it makes them; when the start routine has loaded the save
// (GameManager::saveLoaded), Load hands every manager its collaborators in one fixed order, each
// with one Load... call that takes the manager's Links (references for what it cannot work
// without, pointers for what a scene or a test may leave out), and connects the events the lower
// layers raise to the managers above them. Managers may rely on everything earlier in that order
// being loaded; nothing is wired later. A manager that is not in the scene stays null and its
// row is skipped. What a manager needs before the save has loaded (the clock's device clock, the
// advertisements' service, the upload's addresses) it takes in its constructor instead.
class MainSceneGraph : public engine::Component {
  public:
    GameManager* gameManager = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    GameData* gameData = nullptr;
    TimeManager* timeManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    // The top bar's counters, level badge and level-up panel.
    CurrencyViewManager* currencyViewManager = nullptr;
    ExperienceViewManager* experienceViewManager = nullptr;
    // The device that vibrates when a level's requirement is reached.
    engine::Device* device = nullptr;
    // Where the pop-ups that open by themselves wait their turn.
    SelfOpeningPopUps* selfOpeningPopUps = nullptr;
    StatisticsUploadManager* statisticsUploadManager = nullptr;
    MergeGridManager* mergeGridManager = nullptr;
    DragAndDropManager* dragAndDropManager = nullptr;
    // The bag's button and the puppy beside the board, where items can be dropped.
    DropPanelEventHandler* inventoryDrop = nullptr;
    DropPanelEventHandler* puppyDrop = nullptr;
    ReadyToSpawnManager* readyToSpawnManager = nullptr;
    SelectionManager* selectionManager = nullptr;
    ExperienceManager* experienceManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
    BoardTasks* tasksManager = nullptr;
    PuppyManager* puppyManager = nullptr;
    PuppyQuestManager* puppyQuestManager = nullptr;
    // The active puppy beside the board and on the map.
    PuppyAnimationManager* boardPuppy = nullptr;
    PuppyAnimationManager* mapPuppy = nullptr;
    StoreManager* storeManager = nullptr;
    WheelOfFortuneManager* wheelOfFortuneManager = nullptr;
    MapManager* mapManager = nullptr;
    MapQuestCompletionChecker* mapQuestCompletionChecker = nullptr;
    // The map's tasks panel (also the board's tasks manager once the map is in the scene).
    TasksManager* mapTasksManager = nullptr;
    InventoryManager* inventoryManager = nullptr;
    BranchViewManager* branchViewManager = nullptr;
    LanguageManager* languageManager = nullptr;
    // The run's one audio manager (the scene's own, or the one kept from an earlier scene).
    AudioManager* audioManager = nullptr;
    PushNotificationManager* pushNotificationManager = nullptr;
    // The settings screen's volume sliders, handed to the audio manager.
    engine::Slider* musicSlider = nullptr;
    engine::Slider* sfxSlider = nullptr;
    AdsManager* adsManager = nullptr;
    InAppManager* inAppManager = nullptr;
    // The platform's store (none on a build without one).
    engine::PurchaseService* purchaseService = nullptr;
    // The run's random numbers and device clock.
    engine::Random* random = nullptr;
    const engine::WallClock* wallClock = nullptr;
    MapBuildingManager* mapBuildingManager = nullptr;
    // What each advertisement grants, bound by the scene builder to the features' managers.
    AdRewards adRewards;
    PopUpManager* popUpManager = nullptr;
    TutorialManager* tutorialManager = nullptr;

    // The save record, taken from the start routine when the graph loads.
    JsonPlayerData* jsonPlayerData = nullptr;

    // Subscribes Load to the start routine's saveLoaded.
    void ConnectTo(GameManager& game);
    // Wires the scene (the start routine's saveLoaded runs it).
    void Load();
    // The managers' calls of the last wiring, in the order they ran ("TimeManager.StartTime").
    const std::vector<std::string>& WiringOrder() const { return wiringOrder_; }

  private:
    void ConnectCurrencyEvents();

    std::vector<std::string> wiringOrder_;
};

}  // namespace wagtide
