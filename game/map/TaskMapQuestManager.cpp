#include "game/map/TaskMapQuestManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/map/MapManager.h"
#include "game/map/MapNodeDetailsPanelManager.h"
#include "game/map/TasksManager.h"

namespace wagtide {

void TaskMapQuestManager::LoadMapQuest(BranchViewManager* branchView, MapManager* map,
                                       MapAreaNodeManager* node, TasksManager* tasks,
                                       const std::vector<MapDetailsPanelMergeItem>& required,
                                       const std::string& description) {
    branchViewManager = branchView;
    mapManager = map;
    tasksManager = tasks;
    mapAreaNodeManager = node;
    mergeItemIds.clear();
    if (questDescription) questDescription->SetText(description);
    if (!branchViewEventsLoaded) {
        branchViewEventsLoaded = true;
        for (std::size_t i = 0; i < questItemViewManagers.size(); ++i) {
            engine::Button* info = questItemViewManagers[i].infoButton;
            if (!info) continue;
            info->onClick.AddPersistentListener([this, i, life = Life()] {
                if (!life.Alive() || i >= mergeItemIds.size()) return;
                engine::Log::Info("load branch view");
                MapNodeDetailsPanelManager* panel =
                    mapManager ? mapManager->GetMapAreaNodeDetailsPanel() : nullptr;
                if (panel && panel->openBranchView)
                    panel->openBranchView(branchViewManager, mergeItemIds[i]);
            });
        }
    }
    for (std::size_t i = required.size(); i < questItemViewManagers.size(); ++i)
        questItemViewManagers[i].SetQuestItemActiveState(false);
    for (std::size_t i = 0; i < required.size() && i < questItemViewManagers.size(); ++i) {
        questItemViewManagers[i].EnableQuestItem(required[i].MergeItemImage,
                                                 required[i].QuestItemState, QuestType::Map,
                                                 static_cast<int>(i));
        questItemViewManagers[i].SetCount(required[i].Owned, required[i].Needed);
        questItemViewManagers[i].SetQuestItemActiveState(true);
        mergeItemIds.push_back(required[i].MergeItemId);
    }
    if (showButton.button) showButton.button->onClick.RemoveAllListeners();
    SetNotification(AllPossibleToHandIn(required));
}

void TaskMapQuestManager::LoadMap() {
    if (tasksManager) tasksManager->DisableTasksPanel();
    if (mapManager) mapManager->LoadMapAreaNodeDetailsPanel(mapAreaNodeManager);
}

void TaskMapQuestManager::SetQuestActiveState(bool shown) {
    (taskMapQuest ? *taskMapQuest : Object()).SetActive(shown);
}

void TaskMapQuestManager::SetNotification(bool shown) {
    if (questHandInPossibleNotification) questHandInPossibleNotification->SetActive(shown);
}

bool TaskMapQuestManager::NotificationShown() const {
    return questHandInPossibleNotification && questHandInPossibleNotification->ActiveSelf();
}

}  // namespace wagtide
