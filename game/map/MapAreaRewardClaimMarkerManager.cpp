#include "game/map/MapAreaRewardClaimMarkerManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace wagtide {

void MapAreaRewardClaimMarkerManager::SetMarker(int markerIdToSet, int mapAreaIdToSet,
                                                const std::string& picture, engine::Vec2 position) {
    Object().SetPosition(position);
    markerId = markerIdToSet;
    mapAreaId = mapAreaIdToSet;
    if (mapAreaImage && !picture.empty()) mapAreaImage->SetPicture(picture);
    SetMarkerState(true);
}

// Without a separate marker object, the component's own object is switched instead.
void MapAreaRewardClaimMarkerManager::SetMarkerState(bool shown) {
    (mapAreaRewardClaimMarker ? *mapAreaRewardClaimMarker : Object()).SetActive(shown);
}

bool MapAreaRewardClaimMarkerManager::MarkerShown() const {
    const engine::SceneObject& shown =
        mapAreaRewardClaimMarker ? *mapAreaRewardClaimMarker : Object();
    return shown.ActiveSelf() && Object().ActiveSelf();
}

}  // namespace wagtide
