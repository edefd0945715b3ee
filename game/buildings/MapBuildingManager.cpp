/*
 * Keeps the list of active buildings in step with the node flags in the save. LoadMapBuildings
 * stores the services and unlocks what is already open; later node unlocks come through
 * CheckWhetherToUnlockBuilding. Both go through UnlockBuilding, which loads a building once and
 * adds it to the active list that GetBuildingFullStates reads.
 */
#include "game/buildings/MapBuildingManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {

void MapBuildingManager::LoadMapBuildings(const BuildingServices& services, MapManager* map) {
    services_ = services;
    mapManager = map;
    // Without this, a second load would find the buildings already active and UnlockBuilding would
    // not hand them the new services.
    activeMapBuildings.clear();
    const auto& buildings = services_.gameData->map.Buildings;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        if (NodeUnlocked(buildings[i].BuildingMapAreaUnlock,
                         buildings[i].BuildingMapAreaNodeUnlock)) {
            UnlockBuilding(static_cast<int>(i));
        }
    }
}

// An area or node that the save does not hold counts as locked.
bool MapBuildingManager::NodeUnlocked(int mapAreaId, int mapAreaNodeId) const {
    const JsonPlayerData* save = services_.jsonPlayerData;
    if (save == nullptr || !save->PlayerMapAreas) return false;
    for (const auto& area : *save->PlayerMapAreas) {
        if (area.MapAreaId != mapAreaId || !area.MapAreaNodes) continue;
        for (const auto& node : *area.MapAreaNodes) {
            if (node.MapAreaNodeId == mapAreaNodeId) return node.MapAreaNodeUnlocked;
        }
    }
    return false;
}

// Relies on the caller that the node is unlocked; the save's flag is not read here.
void MapBuildingManager::CheckWhetherToUnlockBuilding(int mapAreaId, int mapAreaNodeId) {
    // Before the buildings load, the load itself unlocks what the save has unlocked.
    if (!Loaded()) return;
    for (const auto& building : services_.gameData->map.Buildings) {
        if (building.BuildingMapAreaUnlock != mapAreaId ||
            building.BuildingMapAreaNodeUnlock != mapAreaNodeId) {
            continue;
        }
        for (std::size_t j = 0; j < mapBuildings.size(); ++j) {
            if (mapBuildings[j] != nullptr && mapBuildings[j]->buildingId == building.BuildingId) {
                UnlockBuilding(static_cast<int>(j));
            }
        }
        return;
    }
}

void MapBuildingManager::UnlockBuilding(int buildingIndex) {
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(mapBuildings.size()) ||
        mapBuildings[buildingIndex] == nullptr) {
        engine::Log::Error("building " + std::to_string(buildingIndex) + " is not on the map");
        return;
    }
    MapBuilding* building = mapBuildings[buildingIndex];
    for (MapBuilding* active : activeMapBuildings) {
        if (active == building) return;  // unlocking again changes nothing
    }
    engine::Log::Info("unlock building " + std::to_string(buildingIndex));
    // The building is loaded before it joins the active list, so GetBuildingFullStates does not
    // ask IsFull of one without its services.
    building->SetBuildingData(services_);
    activeMapBuildings.push_back(building);
}

void MapBuildingManager::ShowBuildingAttempt(int buildingId) {
    // Ids other than 0 are ignored. The lock is then read from the save again, not from the active
    // list.
    if (buildingId != 0 || !Loaded() || mapBuildings.empty() || mapBuildings[0] == nullptr) return;
    const auto& buildings = services_.gameData->map.Buildings;
    if (buildings.empty()) return;
    if (!NodeUnlocked(buildings[0].BuildingMapAreaUnlock, buildings[0].BuildingMapAreaNodeUnlock)) {
        return;
    }
    mapBuildings[0]->ShowBuilding();
}

std::vector<BuildingFullState> MapBuildingManager::GetBuildingFullStates() const {
    std::vector<BuildingFullState> states;
    for (MapBuilding* building : activeMapBuildings) {
        states.push_back({building->buildingId, building->IsFull()});
    }
    return states;
}

}  // namespace wagtide
