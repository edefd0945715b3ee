#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace wagtide {

// The gift marker standing on a completed area until its clearance reward is claimed.
class MapAreaRewardClaimMarkerManager : public engine::Component {
  public:
    int markerId = 0;
    int mapAreaId = 0;
    engine::SceneObject* mapAreaRewardClaimMarker = nullptr;
    engine::Image* mapAreaImage = nullptr;
    engine::UiEvent<int> markerClicked;

    void SetMarker(int markerIdToSet, int mapAreaIdToSet, const std::string& picture,
                   engine::Vec2 position);
    void SetMarkerState(bool shown);
    bool MarkerShown() const;
    void MarkerClicked() { markerClicked.Invoke(markerId); }
    int GetMapAreaId() const { return mapAreaId; }
};

}  // namespace wagtide
