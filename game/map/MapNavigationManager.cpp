/*
 * Keeps one flag for the screen that shows and pushes it out to the scene objects, the map areas,
 * the camera control and multi-touch in one pass. The pass sets states outright, so running it
 * again does no harm. It runs at start, at each real switch and once the map has loaded.
 */
#include "game/map/MapNavigationManager.h"

#include "engine/input/InputState.h"
#include "engine/scene/SceneObject.h"
#include "game/map/CameraMovement.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapManager.h"

namespace wagtide {

void MapNavigationManager::Start() {
    if (mapManager) {
        mapManager->mapScreenShown = [this, life = Life()] { return life.Alive() && mapShown_; };
        // Areas added while loading missed the earlier passes; this one brings them in line with
        // the current screen.
        mapManager->onMapLoaded.push_back([this, life = Life()] {
            if (life.Alive()) Apply();
        });
    }
    Apply();
}

void MapNavigationManager::ShowMap() {
    if (mapShown_) return;
    mapShown_ = true;
    Apply();
    if (mapManager) mapManager->MapShown();
}

void MapNavigationManager::ShowBoard() {
    if (!mapShown_) return;
    mapShown_ = false;
    for (auto& leave : onLeaveMap) leave();
    Apply();
}

void MapNavigationManager::Apply() {
    for (engine::SceneObject* object : boardObjects) object->SetActive(!mapShown_);
    for (engine::SceneObject* object : mapObjects) object->SetActive(mapShown_);
    if (mapManager) {
        for (MapAreaManager* area : mapManager->GetMapAreas()) area->Object().SetActive(mapShown_);
    }
    if (cameraMovement) cameraMovement->SetEnabled(mapShown_);
    engine::Input().SetMultiTouchEnabled(mapShown_);
}

}  // namespace wagtide
