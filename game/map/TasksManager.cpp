#include "game/map/TasksManager.h"

#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/buildings/BuildingFullState.h"
#include "game/buildings/BuildingOptionManager.h"
#include "game/buildings/MapBuildingManager.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapQuestCompletionChecker.h"
#include "game/map/TaskSectionMapManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {

void TasksManager::SetTasksPanel(const Links& links) {
    gameData = &links.gameData;
    mapManager = links.mapManager;
    jsonPlayerData = &links.jsonPlayerData;
    mergeGridManager = links.mergeGridManager;
    branchViewManager = links.branchViewManager;
    mapQuestCompletionChecker = links.mapQuestCompletionChecker;
    mapBuildingManager = links.mapBuildingManager;
}

void TasksManager::CheckQuestUpdates() {
    if (mapQuestCompletionChecker) mapQuestCompletionChecker->CheckMapQuestCompletion();
    if (checkPuppyQuests) checkPuppyQuests();
}

void TasksManager::LoadTasksPanel() {
    if (frame) {
        if (!frame->Shown()) frame->Show();
    } else if (tasksPanel) {
        tasksPanel->SetActive(true);
    }
    if (!mapManager || !jsonPlayerData || !jsonPlayerData->PlayerMapAreas) return;
    static const std::vector<MergeItemInField> kEmptyBoard;
    const auto& board = mergeGridManager ? mergeGridManager->mergeItemsInField : kEmptyBoard;
    std::size_t k = 0;
    int shownSections = 0;
    for (const PlayerMapArea& area : *jsonPlayerData->PlayerMapAreas) {
        if (!area.MapActive || !area.MapUnlocked || area.MapAreaCompleted) continue;
        std::vector<MapAreaNodeManager*> group;
        for (MapAreaNodeManager* node : mapManager->activeMapAreaNodes) {
            if (node->mapAreaNodeSettings.mapAreaId == area.MapAreaId) group.push_back(node);
        }
        if (!group.empty()) {
            const int areaId = group.front()->mapAreaNodeSettings.mapAreaId;
            std::string icon;
            if (gameData && areaId >= 0 &&
                static_cast<std::size_t>(areaId) < gameData->mapAreaImages.size())
                icon = gameData->mapAreaImages[static_cast<std::size_t>(areaId)];
            TaskSectionMapManager* section = nullptr;
            if (k < taskSections.size()) {
                section = taskSections[k];
            } else if (taskMapSectionPrefab && tasksSectionHolder) {
                section = taskMapSectionPrefab(tasksSectionHolder);
                if (section) taskSections.push_back(section);
            }
            if (section) {
                section->SetMapAreaState(true);
                section->SetMapSection(gameData, areaId, group, icon, board, branchViewManager,
                                       mapManager, this);
                ++shownSections;
            }
        } else if (k < taskSections.size()) {
            // An open area with no active node at the moment shows no stale rows.
            taskSections[k]->SetMapAreaState(false);
        }
        ++k;
    }
    for (std::size_t i = k; i < taskSections.size(); ++i) taskSections[i]->SetMapAreaState(false);
    if (emptyNote) emptyNote->SetActive(shownSections == 0);
    // The buildings' rows come with the buildings; without any the section stays hidden.
    const auto buildings = mapBuildingManager ? mapBuildingManager->GetBuildingFullStates()
                                              : std::vector<BuildingFullState>{};
    if (buildingSection) buildingSection->SetActive(!buildings.empty());
    std::size_t row = 0;
    for (const BuildingFullState& state : buildings) {
        if (row >= buildingOptions.size()) {
            if (!buildingOptionPrefab || buildingSection == nullptr) break;
            BuildingOptionManager* option = buildingOptionPrefab(buildingSection);
            if (option == nullptr) break;
            option->buildingButtonClicked.AddListener([this](int id) {
                DisableTasksPanel();
                if (mapBuildingManager != nullptr) mapBuildingManager->ShowBuildingAttempt(id);
            });
            buildingOptions.push_back(option);
        }
        const auto& images =
            gameData != nullptr ? gameData->mapBuildingImages : std::vector<std::string>{};
        const std::string picture =
            state.BuildingId >= 0 && state.BuildingId < static_cast<int>(images.size())
                ? images[static_cast<std::size_t>(state.BuildingId)]
                : std::string();
        buildingOptions[row++]->SetBuilding(state.BuildingId, picture, state.Full);
    }
    for (std::size_t i = row; i < buildingOptions.size(); ++i)
        buildingOptions[i]->DisableBuilding();
}

void TasksManager::DisableTasksPanel() {
    if (frame)
        frame->Hide();
    else if (tasksPanel)
        tasksPanel->SetActive(false);
}

bool TasksManager::PanelShown() const {
    if (frame) return frame->Shown();
    return tasksPanel && tasksPanel->ActiveInHierarchy();
}

}  // namespace wagtide
