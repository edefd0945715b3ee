#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/buildings/BuildingFullState.h"
#include "game/buildings/MapBuilding.h"

namespace wagtide {

class MapManager;

// Unlocks the map's buildings as their nodes unlock, opens a tapped building and tells the tasks
// panel which unlocked buildings have output waiting. A building's unlock flag is its node's
// unlock flag in the save: nothing of its own is stored for it.
class MapBuildingManager : public engine::Component {
  public:
    // Scene references: entry i is the building with catalogue id i.
    std::vector<MapBuilding*> mapBuildings;
    std::vector<MapBuilding*> activeMapBuildings;
    MapManager* mapManager = nullptr;

    // Called when the map has loaded: keeps the references and unlocks what the save unlocked.
    void LoadMapBuildings(const BuildingServices& services, MapManager* map);
    // Called after a map node was unlocked.
    void CheckWhetherToUnlockBuilding(int mapAreaId, int mapAreaNodeId);
    // A tap on a building (on the map or in the tasks panel): only an unlocked shed opens.
    void ShowBuildingAttempt(int buildingId);
    std::vector<BuildingFullState> GetBuildingFullStates() const;
    bool Loaded() const { return services_.gameData != nullptr; }

  private:
    bool NodeUnlocked(int mapAreaId, int mapAreaNodeId) const;
    void UnlockBuilding(int buildingIndex);

    BuildingServices services_;
};

}  // namespace wagtide
