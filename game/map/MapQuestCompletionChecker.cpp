#include "game/map/MapQuestCompletionChecker.h"

#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemInField.h"
#include "game/board/MergeItemManager.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapQuestItems.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {
namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MapQuestCompletionChecker::LoadMapQuestCompletionChecker(MapManager* map,
                                                              MergeGridManager* grid,
                                                              JsonPlayerData* save,
                                                              GameData* data) {
    mapManager = map;
    jsonPlayerData = save;
    gameData = data;
    // Points into the grid's own list, so later checks see the board as it is then, and the grid
    // has to outlive this use. Without a grid no requirement above zero can be met.
    mergeItemInField = grid ? &grid->mergeItemsInField : nullptr;
}

void MapQuestCompletionChecker::CheckMapQuestCompletion() {
    if (!jsonPlayerData || !gameData || !mapManager) return;
    if (jsonPlayerData->PlayerCurrentLevel < gameData->mergeSettings.MapLevelUnlock) return;
    for (MergeItemManager* item : checkMarkActiveMergeItemManagers) {
        if (item) item->SetQuestItemGreenCheckMark(false);
    }
    checkMarkActiveMergeItemManagers.clear();
    SetShown(taskPanelCheckMarkMergeGrid, false);
    SetShown(taskPanelCheckMarkMergeMap, false);
    for (MapAreaNodeManager* node : mapManager->activeMapAreaNodes) {
        MapAreaNodeMarkerManager* marker = node->GetMarkerManager();
        if (marker) marker->SetNotification(false);
        int requiredSum = 0;
        int satisfiedSum = 0;
        for (const MergeItemSum& sum : node->mergeItemsRequired) {
            if (mergeItemInField && sum.mergeItemId >= 0 &&
                static_cast<std::size_t>(sum.mergeItemId) < mergeItemInField->size()) {
                for (MergeItemManager* item :
                     (*mergeItemInField)[static_cast<std::size_t>(sum.mergeItemId)]
                         .unlockedMergeItemsInField) {
                    item->SetQuestItemGreenCheckMark(true);
                    checkMarkActiveMergeItemManagers.push_back(item);
                }
            }
            requiredSum += sum.total;
            if (mergeItemInField && UnlockedCountOnBoard(*mergeItemInField, sum.mergeItemId) >=
                                        TotalAskedFor(node->mergeItemsRequired, sum.mergeItemId))
                satisfiedSum += sum.total;
        }
        if (satisfiedSum >= requiredSum) {
            SetShown(taskPanelCheckMarkMergeGrid, true);
            SetShown(taskPanelCheckMarkMergeMap, true);
            if (marker) marker->SetNotification(true);
        }
    }
}

}  // namespace wagtide
