#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/MapTypes.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class JsonPlayerData;
class JsonPlayerDataManager;
class MapAreaNodeManager;
class MapManager;

// One area of the map: its nodes in node-id order and its neglected look. At load it reconciles
// the save's node list with its nodes and shows each node's state; it counts completed nodes
// and completes the area when the last one is done.
class MapAreaManager : public engine::Component {
  public:
    static constexpr const char* kTag = "MapAreaManager";

    // Scene values.
    int mapAreaId = 0;
    std::vector<MapAreaNodeManager*> mapAreaNodes;
    std::vector<MapObjectList> initialDirtyStates;
    // Clouds over the area while it has not opened yet (optional).
    engine::SceneObject* lockedVeil = nullptr;

    // Run time.
    int totalNodesInMapAreaCompleted = 0;
    std::vector<int> mapAreaNodesActive;
    JsonPlayerData* jsonPlayerData = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    MapManager* mapManager = nullptr;

    void LoadMapArea(JsonPlayerData* jsonPlayerData, JsonPlayerDataManager* jsonPlayerDataManager,
                     MapManager* mapManager);

    MapAreaNodeManager* GetMapAreaNodeManager(int mapAreaNodeId) const;
    MapAreaNodeManager* GetMapAreaNode(int mapAreaNodeId) const {
        return GetMapAreaNodeManager(mapAreaNodeId);
    }
    MapAreaNodeManager* GetLastMapAreaNode() const;

    // A node's completion chain: experience, follow-up nodes, and the area's completion after
    // its last node.
    void MapAreaNodeCompleted(MapAreaNodeManager* node);
    bool MapAreaCompleted() const;
    void SetMapAreaCompleted();
    // Completed nodes in whole percent, a half going to the even neighbour.
    int GetPercentageCompleted() const;

    // Shows the clouds of an area that has not opened, or lifts them (fading when animated).
    void SetLockedLook(bool locked, bool animate);

    // Bound to building objects inside the area.
    void BuildingClicked(int buildingId);

  private:
    void LoadMapAreaDirtyImages();
};

}  // namespace wagtide
