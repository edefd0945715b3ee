#include "game/map/MapAreaNodeMarkerManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace wagtide {

void MapAreaNodeMarkerManager::Place(engine::Vec2 position) {
    Object().SetPosition(position);
    if (mapAreaNodeCanvas && mapAreaNodeCanvas != &Object())
        mapAreaNodeCanvas->SetPosition(position);
    markerAvailable = false;
    Object().SetActive(true);
}

void MapAreaNodeMarkerManager::SetMarker(MapAreaNodeManager* node, engine::Vec2 position) {
    mapAreaNodeManager = node;
    Place(position);
}

void MapAreaNodeMarkerManager::SetMarker(engine::Vec2 position, const std::string& picture) {
    // Clears the node of an earlier use; a click on this marker then passes null to the listeners.
    mapAreaNodeManager = nullptr;
    if (mapAreaNodeImage) mapAreaNodeImage->SetPicture(picture);
    Place(position);
}

void MapAreaNodeMarkerManager::DisableMarker() {
    Object().SetActive(false);
    markerAvailable = true;
}

void MapAreaNodeMarkerManager::MapAreaNodeButtonClicked() {
    mapAreaNodeMarkerClickedEvent.Invoke(mapAreaNodeManager);
}

void MapAreaNodeMarkerManager::SetNotification(bool shown) {
    if (notification) notification->SetActive(shown);
}

bool MapAreaNodeMarkerManager::NotificationShown() const {
    return notification && notification->ActiveSelf();
}

}  // namespace wagtide
