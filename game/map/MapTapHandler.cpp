/*
 * Sends a screen tap to the map object under it. One raycast collects the hits, and the first hit
 * that leads to a node marker, a reward marker or a building takes the tap and ends the search.
 */
#include "game/map/MapTapHandler.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapAreaRewardClaimMarkerManager.h"
#include "game/map/MapBuildingSite.h"
#include "game/map/MapManager.h"

namespace wagtide {

bool HandleMapTap(MapManager& mapManager, engine::Vec2 screenPosition) {
    engine::UiRaycaster raycaster;
    std::vector<engine::SceneObject*> hits;
    raycaster.RaycastAll(screenPosition, hits);
    for (engine::SceneObject* hit : hits) {
        engine::Canvas* canvas = engine::Canvas::Of(*hit);
        // A hit without a world-space canvas is passed over rather than ending the search, so a
        // later hit can still take the tap.
        if (!canvas || canvas->renderMode != engine::CanvasRenderMode::WorldSpace) continue;
        if (auto* marker = hit->GetComponentInParent<MapAreaNodeMarkerManager>()) {
            marker->MapAreaNodeButtonClicked();
            return true;
        }
        if (auto* reward = hit->GetComponentInParent<MapAreaRewardClaimMarkerManager>()) {
            reward->MarkerClicked();
            return true;
        }
        if (auto* site = hit->GetComponentInParent<MapBuildingSite>()) {
            mapManager.ShowBuilding(site->buildingId);
            return true;
        }
    }
    return false;
}

}  // namespace wagtide
