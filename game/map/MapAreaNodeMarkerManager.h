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

class MapAreaNodeManager;

// A marker over an active node: tapping it opens the node's details. Markers are pooled: a
// marker freed by a completed node is reused by the next node that becomes active.
class MapAreaNodeMarkerManager : public engine::Component {
  public:
    // Scene values (set by the marker template).
    engine::SceneObject* mapAreaNodeCanvas = nullptr;
    engine::SceneObject* notification = nullptr;
    engine::Image* mapAreaNodeImage = nullptr;

    engine::UiEvent<MapAreaNodeManager*> mapAreaNodeMarkerClickedEvent;
    MapAreaNodeManager* mapAreaNodeManager = nullptr;
    bool markerAvailable = true;

    void SetMarker(MapAreaNodeManager* node, engine::Vec2 position);
    void SetMarker(engine::Vec2 position, const std::string& picture);
    void DisableMarker();
    void PlayNodeCompletedAnimation() { DisableMarker(); }
    void MapAreaNodeButtonClicked();
    void SetNotification(bool shown);
    bool NotificationShown() const;
    MapAreaNodeManager* GetMarkerNodeItemManagerContained() const { return mapAreaNodeManager; }

  private:
    void Place(engine::Vec2 position);
};

}  // namespace wagtide
