#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/board/BoardTasks.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class BranchViewManager;
class GameData;
class JsonPlayerData;
class BuildingOptionManager;
class MapBuildingManager;
class MapManager;
class MapQuestCompletionChecker;
class MergeGridManager;
class PopUpFrame;
class TaskSectionMapManager;

// The tasks panel: a section per open, unfinished area listing its active nodes, and the
// buildings; the board asks it to re-check the quests after every change.
class TasksManager : public engine::Component, public BoardTasks {
  public:
    // What the tasks panel talks to, handed over once (by the main scene's composition root,
    // after the map and the buildings). The pointers may be null in a test without them.
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        MapManager* mapManager = nullptr;
        MergeGridManager* mergeGridManager = nullptr;
        BranchViewManager* branchViewManager = nullptr;
        MapQuestCompletionChecker* mapQuestCompletionChecker = nullptr;
        MapBuildingManager* mapBuildingManager = nullptr;
    };

    // Takes the links.
    void SetTasksPanel(const Links& links);
    void CheckQuestUpdates() override;
    // Bound to the tasks buttons.
    void LoadTasksPanel();
    void DisableTasksPanel();
    bool PanelShown() const;

    // Scene references.
    engine::SceneObject* tasksPanel = nullptr;
    PopUpFrame* frame = nullptr;
    std::function<TaskSectionMapManager*(engine::SceneObject* parent)> taskMapSectionPrefab;
    engine::SceneObject* tasksSectionHolder = nullptr;
    engine::SceneObject* buildingSection = nullptr;
    // Makes one building row under the building section.
    std::function<BuildingOptionManager*(engine::SceneObject* parent)> buildingOptionPrefab;
    std::vector<BuildingOptionManager*> buildingOptions;
    // Shown when no area has an open task.
    engine::SceneObject* emptyNote = nullptr;
    std::vector<TaskSectionMapManager*> taskSections;
    // The puppy's quests re-check with the map's (set by the scene once the puppies exist).
    std::function<void()> checkPuppyQuests;

  private:
    std::optional<Links> links_;
};

}  // namespace wagtide
