#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/AdRewards.h"

namespace engine {
class Slider;
}

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class CurrencyManager;
class TimeManager;
class MergeGridManager;
class ReadyToSpawnManager;
class SelectionManager;
class ExperienceManager;
class EconomyManager;
class MergeItemAnimationManager;
class MapManager;
class MapQuestCompletionChecker;
class TasksManager;
class BoardTasks;
class PuppyManager;
class PuppyQuestManager;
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

// The main scene's start routine: reloads the save and the catalogue into GameData, fills the
// save of a first launch, carries level data kept on the first puppy over to the player, and then
// hands every manager its collaborators in one fixed order (see WireManagers). Managers may rely
// on everything earlier in that order being loaded; nothing is wired later.
class GameManager : public engine::Component {
  public:
    // Scene references, assigned by the main scene's builder. Managers of features that are not
    // in the game yet stay null and their rows of the wiring order are skipped.
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    GameData* gameData = nullptr;
    CurrencyManager* currencyManager = nullptr;
    TimeManager* timeManager = nullptr;
    MergeGridManager* mergeGridManager = nullptr;
    ReadyToSpawnManager* readyToSpawnManager = nullptr;
    SelectionManager* selectionManager = nullptr;
    ExperienceManager* experienceManager = nullptr;
    EconomyManager* economyManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
    BoardTasks* tasksManager = nullptr;
    PuppyManager* puppyManager = nullptr;
    PuppyQuestManager* puppyQuestManager = nullptr;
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
    MapBuildingManager* mapBuildingManager = nullptr;
    // What each advertisement grants, bound by the scene builder to the features' managers.
    AdRewards adRewards;
    PopUpManager* popUpManager = nullptr;
    TutorialManager* tutorialManager = nullptr;

    // Taken from the save API by the start routine.
    JsonPlayerData* jsonPlayerData = nullptr;

    // Runs the start routine at once (the scene's Start calls it; tests may too).
    void RunStartRoutine();
    bool Started() const { return started_; }
    // The managers' calls of the last wiring, in the order they ran ("TimeManager.StartTime").
    const std::vector<std::string>& WiringOrder() const { return wiringOrder_; }

    // The first launch's steps, public for tests.
    void LoadInitialPlayerMergeItems();
    void FirstLaunch();
    void AddInitialInventorySlots();
    void SetInitialCurrencyValues();
    void CarryOverPuppyLevel();

  protected:
    void Start() override;

  private:
    // The managers' Load.../Set... calls, in the order they rely on.
    void WireManagers();
    void ConnectCurrencyEvents();

    bool started_ = false;
    std::vector<std::string> wiringOrder_;
};

}  // namespace wagtide
