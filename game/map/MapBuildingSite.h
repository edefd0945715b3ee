#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace wagtide {

// The plot on the map where a building stands; the building's view is built on it. An area's
// data names its sites, and the map finds them by building id (MapManager::GetBuildingSite).
class MapBuildingSite : public engine::Component {
  public:
    static constexpr const char* kTag = "MapBuildingSite";
    int buildingId = 0;

  protected:
    void Awake() override { Object().SetTag(kTag); }
};

}  // namespace wagtide
