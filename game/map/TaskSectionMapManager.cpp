#include "game/map/TaskSectionMapManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapQuestItems.h"
#include "game/map/TaskMapQuestManager.h"

namespace wagtide {

void TaskSectionMapManager::SetMapSection(GameData* gameData, int mapAreaId,
                                          const std::vector<MapAreaNodeManager*>& nodes,
                                          const std::string& mapAreaIcon,
                                          const std::vector<MergeItemInField>& board,
                                          BranchViewManager* branchView, MapManager* map,
                                          TasksManager* tasks) {
    if (mapSectionImage) mapSectionImage->SetPicture(mapAreaIcon);
    if (gameData && mapAreaId >= 0 &&
        static_cast<std::size_t>(mapAreaId) < gameData->map.MapArea.size()) {
        const auto& content = gameData->map.MapArea[static_cast<std::size_t>(mapAreaId)];
        if (mapSectionTitle)
            mapSectionTitle->SetText(engine::Localizer().Translate("MAP/" + content.MapAreaTitle));
        const int reward = content.ClearanceReward;
        if (mapSectionCompletionRewardImage && reward >= 0 &&
            static_cast<std::size_t>(reward) < gameData->mergeItemImages.size())
            mapSectionCompletionRewardImage->SetPicture(
                gameData->mergeItemImages[static_cast<std::size_t>(reward)]);
    }
    engine::SceneObject* holder = questHolder ? questHolder : &Object();
    while (mapSectionQuests.size() < nodes.size() && taskMapSectionQuestPrefab) {
        TaskMapQuestManager* row = taskMapSectionQuestPrefab(holder);
        if (!row) break;
        mapSectionQuests.push_back(row);
    }
    for (std::size_t i = nodes.size(); i < mapSectionQuests.size(); ++i)
        mapSectionQuests[i]->SetQuestActiveState(false);
    shownRows = 0;
    for (std::size_t i = 0; i < nodes.size() && i < mapSectionQuests.size() && gameData; ++i) {
        MapAreaNodeManager* node = nodes[i];
        const auto list = RequiredItemList(node->mergeItemsRequired, *gameData, board);
        mapSectionQuests[i]->SetQuestActiveState(true);
        mapSectionQuests[i]->LoadMapQuest(
            branchView, map, node, tasks, list,
            engine::Localizer().Translate("MAP/map_" + std::to_string(mapAreaId) + "_" +
                                          std::to_string(node->mapAreaNodeSettings.mapAreaNodeId)));
        ++shownRows;
    }
    MapAreaManager* area = map ? map->GetMapArea(mapAreaId) : nullptr;
    if (area)
        SetMapPercentage(area->GetPercentageCompleted());
    else
        engine::Log::Error("unknown map area trying to load percentage");
}

void TaskSectionMapManager::SetMapPercentage(int percentage) {
    // The bar takes a fraction and the label the whole number: 40 gives 0.4 and "40%".
    mapSectionLoadingBar.SetProgress(static_cast<float>(percentage) / 100.0f);
    mapSectionLoadingBar.SetText(std::to_string(percentage) + "%");
}

void TaskSectionMapManager::SetMapAreaState(bool shown) {
    (mapSection ? *mapSection : Object()).SetActive(shown);
}

}  // namespace wagtide
