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
    links_.emplace(links);
}

void TasksManager::CheckQuestUpdates() {
    if (links_ && links_->mapQuestCompletionChecker)
        links_->mapQuestCompletionChecker->CheckMapQuestCompletion();
    if (checkPuppyQuests) checkPuppyQuests();
}

void TasksManager::LoadTasksPanel() {
    if (frame) {
        if (!frame->Shown()) frame->Show();
    } else if (tasksPanel) {
        tasksPanel->SetActive(true);
    }
    if (!links_ || !links_->mapManager || !links_->jsonPlayerData.PlayerMapAreas) return;
    static const std::vector<MergeItemInField> kEmptyBoard;
    const auto& board =
        links_->mergeGridManager ? links_->mergeGridManager->mergeItemsInField : kEmptyBoard;
    std::size_t k = 0;
    int shownSections = 0;
    for (const PlayerMapArea& area : *links_->jsonPlayerData.PlayerMapAreas) {
        if (!area.MapActive || !area.MapUnlocked || area.MapAreaCompleted) continue;
        std::vector<MapAreaNodeManager*> group;
        for (MapAreaNodeManager* node : links_->mapManager->activeMapAreaNodes) {
            if (node->mapAreaNodeSettings.mapAreaId == area.MapAreaId) group.push_back(node);
        }
        if (!group.empty()) {
            const int areaId = group.front()->mapAreaNodeSettings.mapAreaId;
            std::string icon;
            if (links_ && areaId >= 0 &&
                static_cast<std::size_t>(areaId) < links_->gameData.mapAreaImages.size())
                icon = links_->gameData.mapAreaImages[static_cast<std::size_t>(areaId)];
            TaskSectionMapManager* section = nullptr;
            if (k < taskSections.size()) {
                section = taskSections[k];
            } else if (taskMapSectionPrefab && tasksSectionHolder) {
                section = taskMapSectionPrefab(tasksSectionHolder);
                if (section) taskSections.push_back(section);
            }
            if (section) {
                section->SetMapAreaState(true);
                section->SetMapSection(&links_->gameData, areaId, group, icon, board,
                                       links_->branchViewManager, links_->mapManager, this);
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
    const auto buildings = links_->mapBuildingManager
                               ? links_->mapBuildingManager->GetBuildingFullStates()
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
                if (links_->mapBuildingManager != nullptr)
                    links_->mapBuildingManager->ShowBuildingAttempt(id);
            });
            buildingOptions.push_back(option);
        }
        const auto& images =
            links_ ? links_->gameData.mapBuildingImages : std::vector<std::string>{};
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
