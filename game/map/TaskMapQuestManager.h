#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/MapQuestItemSlotView.h"
#include "game/ui/UiButton.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BranchViewManager;
class MapAreaNodeManager;
class MapManager;
class TasksManager;

// One row of the tasks panel: an active node's description and required items, a badge when
// the board holds them all, and a button that shows the node on the map.
class TaskMapQuestManager : public engine::Component {
  public:
    void LoadMapQuest(BranchViewManager* branchViewManager, MapManager* mapManager,
                      MapAreaNodeManager* node, TasksManager* tasksManager,
                      const std::vector<MapDetailsPanelMergeItem>& required,
                      const std::string& questDescription);
    // Bound to the show button.
    void LoadMap();
    void SetQuestActiveState(bool shown);
    void SetNotification(bool shown);
    bool NotificationShown() const;

    // Scene references.
    engine::SceneObject* taskMapQuest = nullptr;
    engine::Label* questDescription = nullptr;
    ButtonView showButton;
    engine::SceneObject* questItemHolder = nullptr;
    engine::SceneObject* questHandInPossibleNotification = nullptr;
    std::vector<MapQuestItemSlotView> questItemViewManagers;

    // Run time.
    BranchViewManager* branchViewManager = nullptr;
    MapManager* mapManager = nullptr;
    TasksManager* tasksManager = nullptr;
    MapAreaNodeManager* mapAreaNodeManager = nullptr;
    std::vector<int> mergeItemIds;
    bool branchViewEventsLoaded = false;
};

}  // namespace wagtide
