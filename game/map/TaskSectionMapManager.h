#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/UiProgressBar.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BranchViewManager;
class GameData;
class MapAreaNodeManager;
class MapManager;
class TaskMapQuestManager;
class TasksManager;
struct MergeItemInField;

// One area's section of the tasks panel: the area's picture, title, progress and clearance
// reward, and a row per active node. Rows are made on demand and reused.
class TaskSectionMapManager : public engine::Component {
  public:
    void SetMapSection(GameData* gameData, int mapAreaId,
                       const std::vector<MapAreaNodeManager*>& activeNodesInMap,
                       const std::string& mapAreaIcon,
                       const std::vector<MergeItemInField>& mergeItemsInField,
                       BranchViewManager* branchViewManager, MapManager* mapManager,
                       TasksManager* tasksManager);
    void SetMapAreaState(bool shown);
    engine::SceneObject* GetTaskMapSectionQuestHolder() { return &Object(); }
    void SetMapPercentage(int percentage);

    // Scene references.
    engine::SceneObject* mapSection = nullptr;
    engine::Image* mapSectionImage = nullptr;
    engine::Label* mapSectionTitle = nullptr;
    ProgressBarView mapSectionLoadingBar;
    engine::Image* mapSectionCompletionRewardImage = nullptr;
    engine::SceneObject* questHolder = nullptr;
    std::function<TaskMapQuestManager*(engine::SceneObject* parent)> taskMapSectionQuestPrefab;
    std::vector<TaskMapQuestManager*> mapSectionQuests;
    int shownRows = 0;
};

}  // namespace wagtide
