#include "game/map/MapAreaManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Graphic.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {
namespace {

// Area ids serve as indexes into the saved list. The result points into that list, so it is valid
// only until the list is resized.
const PlayerMapArea* SavedArea(const JsonPlayerData* save, int mapAreaId) {
    if (!save || !save->PlayerMapAreas || mapAreaId < 0 ||
        static_cast<std::size_t>(mapAreaId) >= save->PlayerMapAreas->size())
        return nullptr;
    return &(*save->PlayerMapAreas)[static_cast<std::size_t>(mapAreaId)];
}

}  // namespace

void MapAreaManager::LoadMapArea(JsonPlayerData* save, JsonPlayerDataManager* saveApi,
                                 MapManager* map) {
    jsonPlayerData = save;
    jsonPlayerDataManager = saveApi;
    mapManager = map;
    // Reset because LoadMapAreaDirtyImages adds to both; a second load would otherwise count nodes
    // twice.
    totalNodesInMapAreaCompleted = 0;
    mapAreaNodesActive.clear();
    const PlayerMapArea* area = SavedArea(save, mapAreaId);
    if (!area || !saveApi) return;
    const std::size_t nodeCount = mapAreaNodes.size();
    // Read anew on each test, since the calls below change the list. Each call must change its
    // length by one or the loops do not end. With 5 nodes and 3 saved two are added; with 7 saved,
    // 6 and then 5 are removed from the end.
    auto savedCount = [&] { return area->MapAreaNodes ? area->MapAreaNodes->size() : 0; };
    while (savedCount() < nodeCount) saveApi->AddMapAreaNode(mapAreaId, false);
    while (savedCount() > nodeCount)
        saveApi->RemoveMapAreaNode(mapAreaId, static_cast<int>(savedCount()) - 1);
    SetLockedLook(!area->MapUnlocked, false);
    // Needs the lists evened out above, as saved nodes are read there by index.
    if (!area->MapAreaCompleted && area->MapActive) LoadMapAreaDirtyImages();
}

void MapAreaManager::SetLockedLook(bool locked, bool animate) {
    if (!lockedVeil) return;
    // A fade still running would go on changing the veil and switch it off at its end, even after
    // a new lock.
    engine::KillTweens(*lockedVeil);
    // Only lifting a visible veil with animation fades. The other cases switch at once and restore
    // full alpha, which a fade may have left low.
    if (locked || !animate || !lockedVeil->ActiveSelf()) {
        lockedVeil->SetActive(locked);
        if (auto* graphic = lockedVeil->GetComponent<engine::Graphic>()) graphic->SetAlpha(1.0f);
        return;
    }
    engine::SceneObject* veil = lockedVeil;
    // The callback can come after the veil is gone, so it carries the veil's life token and tests
    // it before touching the object.
    engine::DoFade(*veil, 0.0f, 1.2f).OnComplete([veil, life = veil->Life()] {
        if (life.Alive()) veil->SetActive(false);
    });
}

void MapAreaManager::LoadMapAreaDirtyImages() {
    // The neglected look goes first, so completed nodes below can lay their restored look over it.
    for (const MapObjectList& list : initialDirtyStates) {
        for (const MapObject& change : list.mapObjectsToEnableOrDisable)
            MapAreaNodeManager::SetActiveState(change.objectToChange, change.enable);
    }
    const PlayerMapArea* area = SavedArea(jsonPlayerData, mapAreaId);
    for (std::size_t i = 0; i < mapAreaNodes.size(); ++i) {
        // No null or range check here: LoadMapArea has already found the area and matched the list
        // to mapAreaNodes.
        const PlayerMapAreaNode& saved = (*area->MapAreaNodes)[i];
        if (saved.MapAreaNodeCompleted) {
            totalNodesInMapAreaCompleted += 1;
            // Sets flag and look directly instead of calling SetNodeCompleted, which would run the
            // completion chain again.
            mapAreaNodes[i]->completed = true;
            mapAreaNodes[i]->SetNodeCompletedState();
        } else if (saved.MapAreaNodeActive) {
            mapAreaNodesActive.push_back(static_cast<int>(i));
            if (mapManager) mapManager->SetMapAreaNodeActive(mapAreaNodes[i]);
        }
    }
}

MapAreaNodeManager* MapAreaManager::GetMapAreaNodeManager(int mapAreaNodeId) const {
    // The node id is the index in mapAreaNodes; an id outside it gives null.
    if (mapAreaNodeId < 0 || static_cast<std::size_t>(mapAreaNodeId) >= mapAreaNodes.size())
        return nullptr;
    return mapAreaNodes[static_cast<std::size_t>(mapAreaNodeId)];
}

MapAreaNodeManager* MapAreaManager::GetLastMapAreaNode() const {
    return mapAreaNodes.empty() ? nullptr : mapAreaNodes.back();
}

void MapAreaManager::MapAreaNodeCompleted(MapAreaNodeManager* node) {
    // Counted first, so what the map shows of its progress includes this node. The map shows
    // what the claim opened (the save holds it since the claim).
    totalNodesInMapAreaCompleted += 1;
    if (mapManager) mapManager->SetMapAreaNodeCompleted(node);
    if (MapAreaCompleted()) SetMapAreaCompleted();
}

bool MapAreaManager::MapAreaCompleted() const {
    return totalNodesInMapAreaCompleted >= static_cast<int>(mapAreaNodes.size());
}

void MapAreaManager::SetMapAreaCompleted() {
    engine::Log::Info("map area id " + std::to_string(mapAreaId));
    if (mapManager) mapManager->SetMapAreaCompleted(mapAreaId);
}

int MapAreaManager::GetPercentageCompleted() const {
    if (mapAreaNodes.empty()) engine::Log::Error("no nodes in area");
    // Also keeps the division below from running with zero nodes.
    if (totalNodesInMapAreaCompleted == 0 || mapAreaNodes.empty()) return 0;
    // With 8 nodes, 1 completed gives 12.5 and so 12, and 3 completed give 37.5 and so 38.
    const float p = (100.0f / static_cast<float>(mapAreaNodes.size())) *
                    static_cast<float>(totalNodesInMapAreaCompleted);
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<int>(std::nearbyint(p));
}

void MapAreaManager::BuildingClicked(int buildingId) {
    if (mapManager) mapManager->ShowBuilding(buildingId);
}

}  // namespace wagtide
