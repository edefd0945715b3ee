#pragma once

#include <vector>

#include "game/map/MapTypes.h"

namespace wagtide {

class CurrencyManager;
class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class MapManager;
class MergeGridManager;
class MergeItemAnimationManager;
class PopUpManager;
class TimeManager;

// A building's row in the tasks panel: its id and whether its output slots are full.
struct BuildingFullState {
    int buildingId = 0;
    bool Full = false;
};

// What the map asks of its buildings (the tool shed and any later one). The map calls these at
// fixed points: once when its areas have loaded, after every node unlock (a building opens when
// the node named by its catalogue entry becomes active), when a building object on the map is
// tapped, and when the tasks panel lists the buildings. The map works without buildings: this
// default does nothing. A building manager derives from it and is handed to MapManager by the
// main scene's builder; it finds its place on the map with MapManager::GetBuildingSite.
class MapBuildings {
  public:
    virtual ~MapBuildings() = default;
    virtual void LoadMapBuildings(GameData* /*gameData*/, MergeGridManager* /*mergeGridManager*/,
                                  JsonPlayerData* /*jsonPlayerData*/,
                                  JsonPlayerDataManager* /*jsonPlayerDataManager*/,
                                  TimeManager* /*timeManager*/, MapManager* /*mapManager*/,
                                  CurrencyManager* /*currencyManager*/,
                                  PopUpManager* /*popUpManager*/,
                                  MergeItemAnimationManager* /*mergeItemAnimationManager*/) {}
    virtual void CheckWhetherToUnlockBuilding(const MapAreaNodeSettings& /*unlockedNode*/) {}
    virtual void ShowBuildingAttempt(int /*buildingId*/) {}
    virtual std::vector<BuildingFullState> GetBuildingFullStates() { return {}; }
};

}  // namespace wagtide
