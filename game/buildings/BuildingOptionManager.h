#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace wagtide {

// One row of the tasks panel's buildings: the building's picture, a badge while output waits,
// and a tap that opens the building.
class BuildingOptionManager : public engine::Component {
  public:
    int buildingId = 0;
    engine::UiEvent<int> buildingButtonClicked;

    // Scene references.
    engine::SceneObject* buildingOption = nullptr;
    engine::Image* buildingImage = nullptr;
    engine::SceneObject* buildingNotification = nullptr;

    void SetBuilding(int id, const std::string& picture, bool enableNotification);
    void DisableBuilding();
    void BuildingButtonClicked() { buildingButtonClicked.Invoke(buildingId); }
};

}  // namespace wagtide
