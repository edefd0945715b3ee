/*
 * Works out which completed map areas still owe their clearance reward, marks them on the map and
 * pays the reward through a panel. CheckMapAreaCompletion redoes the markers from the save; a
 * tapped marker goes through MarkerClicked to LoadMapAreaRewardClaimPanel, which leaves the area
 * in mapAreaIdSet for ClaimMapAreaReward. RewardDue is the shared test, asked when markers are
 * placed and again at the claim. SetMapRewardData has to run first, since without a save no reward
 * counts as due.
 */
#include "game/map/MapAreaRewardClaimManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaRewardClaimMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataMergeItem.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {
namespace {

// An index outside the list gives an empty name instead of failing: with 3 pictures, both -1 and 3
// return an empty string.
std::string PictureAt(const std::vector<std::string>& pictures, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return {};
    return pictures[static_cast<std::size_t>(index)];
}

}  // namespace

void MapAreaRewardClaimManager::SetMapRewardData(MapManager* map, GameData* data,
                                                 ReadyToSpawnManager* readyToSpawn,
                                                 MergeItemAnimationManager* animations,
                                                 TimeManager* time, JsonPlayerDataManager* saveApi,
                                                 JsonPlayerData* save) {
    mapManager = map;
    gameData = data;
    readyToSpawnManager = readyToSpawn;
    mergeItemAnimationManager = animations;
    timeManager = time;
    jsonPlayerDataManager = saveApi;
    jsonPlayerData = save;
}

// The area id doubles as the index into the saved areas, so an id without a record is simply not
// due. A claimed area is refused before its completion is looked at.
bool MapAreaRewardClaimManager::RewardDue(int mapAreaId) const {
    if (!jsonPlayerData || !jsonPlayerData->PlayerMapAreas || mapAreaId < 0 ||
        static_cast<std::size_t>(mapAreaId) >= jsonPlayerData->PlayerMapAreas->size())
        return false;
    const PlayerMapArea& saved =
        (*jsonPlayerData->PlayerMapAreas)[static_cast<std::size_t>(mapAreaId)];
    if (saved.MapAreaRewardClaimed) return false;
    const MapAreaManager* area = mapManager ? mapManager->GetMapArea(mapAreaId) : nullptr;
    // The live node check covers an area whose nodes are finished before the save carries its
    // completed flag. An area without nodes can only be due through that flag.
    return saved.MapAreaCompleted ||
           (area && !area->mapAreaNodes.empty() && area->MapAreaCompleted());
}

void MapAreaRewardClaimManager::CheckMapAreaCompletion() {
    // Hiding all markers first and then filling them from the front keeps stale ones off the map.
    // If areas 0 and 2 are due in that order, marker 0 serves area 0 and marker 1 area 2; once
    // area 0 is paid, marker 0 moves to area 2 and marker 1 stays hidden.
    for (MapAreaRewardClaimMarkerManager* marker : mapAreaRewardClaimButtons)
        marker->SetMarkerState(false);
    if (!mapManager || !gameData) return;
    std::size_t m = 0;
    for (MapAreaManager* area : mapManager->GetMapAreas()) {
        const int id = area->mapAreaId;
        if (!RewardDue(id)) continue;
        // The marker stands on the area's last node, the spot its restoration ends at.
        MapAreaNodeManager* spot = area->GetLastMapAreaNode();
        const engine::Vec2 position = spot ? spot->MapPosition() : area->Object().Position();
        const std::string picture = PictureAt(gameData->mapAreaImages, id);
        if (m >= mapAreaRewardClaimButtons.size()) {
            if (!mapAreaRewardClaimMarkerPrefab || !mapAreaRewardClaimMarkerHolder) return;
            MapAreaRewardClaimMarkerManager* marker =
                mapAreaRewardClaimMarkerPrefab(mapAreaRewardClaimMarkerHolder);
            if (!marker) return;
            // Added once, when the marker is created, so a reused marker does not report one tap
            // twice. The life check keeps a late click from reaching a manager that is gone.
            marker->markerClicked.AddListener([this, life = Life()](int markerId) {
                if (life.Alive()) MarkerClicked(markerId);
            });
            mapAreaRewardClaimButtons.push_back(marker);
        }
        mapAreaRewardClaimButtons[m]->SetMarker(static_cast<int>(m), id, picture, position);
        ++m;
    }
}

void MapAreaRewardClaimManager::MarkerClicked(int markerId) {
    if (markerId < 0 || static_cast<std::size_t>(markerId) >= mapAreaRewardClaimButtons.size())
        return;
    // The marker's index and its area id differ as soon as an area before it is not due, so the
    // area is read from the marker.
    const int a = mapAreaRewardClaimButtons[static_cast<std::size_t>(markerId)]->GetMapAreaId();
    engine::Log::Info("marker clicked " + std::to_string(markerId) + " area " + std::to_string(a));
    if (!gameData || a < 0 || static_cast<std::size_t>(a) >= gameData->map.MapArea.size()) return;
    const auto& content = gameData->map.MapArea[static_cast<std::size_t>(a)];
    LoadMapAreaRewardClaimPanel(a, engine::Localizer().Translate("MAP/" + content.MapAreaTitle),
                                PictureAt(gameData->mapAreaImages, a),
                                PictureAt(gameData->mergeItemImages, content.ClearanceReward));
}

void MapAreaRewardClaimManager::LoadMapAreaRewardClaimPanel(int mapArea, const std::string& title,
                                                            const std::string& areaPicture,
                                                            const std::string& rewardPicture) {
    mapAreaIdSet = mapArea;
    if (mapAreaTitle) mapAreaTitle->SetText(title);
    if (mapAreaImage) mapAreaImage->SetPicture(areaPicture);
    if (mapAreaCompletionRewardImage) mapAreaCompletionRewardImage->SetPicture(rewardPicture);
    if (frame)
        frame->Show();
    else if (mapAreaRewardClaimPanel)
        mapAreaRewardClaimPanel->SetActive(true);
}

void MapAreaRewardClaimManager::ClaimMapAreaReward() {
    // RewardDue comes first in the test below because it rejects a negative id, such as the -1
    // left after a claim, before the id is cast to an unsigned index.
    const int a = mapAreaIdSet;
    // A second tap, or a panel of an area already paid out, gives nothing.
    if (!RewardDue(a) || !gameData || static_cast<std::size_t>(a) >= gameData->map.MapArea.size()) {
        engine::Log::Info("map area reward is not due");
        DisableMapAreaRewardClaimPanel();
        return;
    }
    // Forgetting the area here makes a further call fail RewardDue at once, whatever the save
    // holds.
    mapAreaIdSet = -1;
    const PlayerDataMergeItem reward =
        NewItemRecord(gameData->map.MapArea[static_cast<std::size_t>(a)].ClearanceReward,
                      ItemLockStatus::Unlocked, timeManager ? timeManager->GetCurrentTime() : 0);
    if (readyToSpawnManager) readyToSpawnManager->AddMergeItemToReadyToSpawn(reward);
    if (jsonPlayerDataManager) {
        // The claimed flag has to be set before the save call, so that what is written already
        // counts the area as paid.
        jsonPlayerDataManager->SetMapAreaRewardClaimed(a, true);
        jsonPlayerDataManager->SaveJsonPlayerData();
    }
    // Only a visual: the item is already queued, so a missing manager or image costs the player
    // nothing. It reads the reward image's position before the panel is hidden.
    if (mergeItemAnimationManager && readyToSpawnManager && mapAreaCompletionRewardImage) {
        mergeItemAnimationManager->PlayAnimation(
            PictureAt(gameData->mergeItemImages, reward.ItemId), 1,
            mapAreaCompletionRewardImage->Object().Position(),
            readyToSpawnManager->GetReadyToSpawnPosition(), 1.0f);
    }
    DisableMapAreaRewardClaimPanel();
    // Runs after the claimed flag is set, so that the paid area loses its marker.
    CheckMapAreaCompletion();
}

void MapAreaRewardClaimManager::DisableMapAreaRewardClaimPanel() {
    if (frame)
        frame->Hide();
    else if (mapAreaRewardClaimPanel)
        mapAreaRewardClaimPanel->SetActive(false);
}

bool MapAreaRewardClaimManager::PanelShown() const {
    if (frame) return frame->Shown();
    return mapAreaRewardClaimPanel && mapAreaRewardClaimPanel->ActiveInHierarchy();
}

}  // namespace wagtide
