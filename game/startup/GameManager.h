#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class TimeManager;

// The main scene's start routine: reloads the save and the catalogue into GameData, fills the
// save of a first launch, carries level data kept on the first puppy over to the player, and then
// raises saveLoaded: the scene's composition root (game/scenes/MainSceneGraph) then hands every
// manager its collaborators in one fixed order.
class GameManager : public engine::Component {
  public:
    // What the start routine reads and writes: the save API, the catalogue it fills, and the
    // clock that dates a first launch (none: the save API's clock).
    GameManager(JsonPlayerDataManager& jsonPlayerDataManager, GameData& gameData,
                TimeManager* timeManager)
        : jsonPlayerDataManager(&jsonPlayerDataManager),
          gameData(&gameData),
          timeManager(timeManager) {}

    JsonPlayerDataManager* const jsonPlayerDataManager;
    GameData* const gameData;
    TimeManager* const timeManager;

    // Taken from the save API by the start routine.
    JsonPlayerData* jsonPlayerData = nullptr;

    // Runs the start routine at once (the scene's Start calls it; tests may too).
    void RunStartRoutine();
    bool Started() const { return started_; }
    // Raised once by the start routine when the save is loaded and completed.
    engine::Signal<> saveLoaded;

    // The first launch's steps, public for tests.
    void LoadInitialPlayerMergeItems();
    void FirstLaunch();
    void AddInitialInventorySlots();
    void SetInitialCurrencyValues();
    void CarryOverPuppyLevel();

  protected:
    void Start() override;

  private:
    bool started_ = false;
};

}  // namespace wagtide
