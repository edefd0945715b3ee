#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class CameraMovement;
class MapManager;

// Switches the main screen between the board and the map: the board's bands go, the map's
// world, markers and buttons come (the top bar with the experience badge stays on both), and
// the camera control and multi-touch run only while the map shows.
class MapNavigationManager : public engine::Component {
  public:
    void ShowMap();
    void ShowBoard();
    bool MapShown() const { return mapShown_; }

    std::vector<engine::SceneObject*> boardObjects;
    std::vector<engine::SceneObject*> mapObjects;
    // Pop-ups of one screen that close when the screen is left.
    std::vector<std::function<void()>> onLeaveMap;
    MapManager* mapManager = nullptr;
    CameraMovement* cameraMovement = nullptr;

  protected:
    void Start() override;

  private:
    void Apply();
    bool mapShown_ = false;
};

}  // namespace wagtide
