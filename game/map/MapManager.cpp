#include "game/map/MapManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/buildings/MapBuilding.h"
#include "game/buildings/MapBuildingManager.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapAreaRewardClaimManager.h"
#include "game/map/MapBuildingSite.h"
#include "game/map/MapNodeDetailsPanelManager.h"
#include "game/map/MapQuestCompletionChecker.h"
#include "game/map/MapQuestItems.h"
#include "game/progression/CurrencyManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/SaveEnums.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/popups/SelfOpeningPopUps.h"

namespace wagtide {
namespace {

// Returns null without a save or for an id beyond the saved areas. The pointer leads into the
// container itself, so it must not be kept across AddMapArea, which grows it.
PlayerMapArea* SavedArea(JsonPlayerData* save, int mapAreaId) {
    if (!save || !save->PlayerMapAreas || mapAreaId < 0 ||
        static_cast<std::size_t>(mapAreaId) >= save->PlayerMapAreas->size())
        return nullptr;
    return &(*save->PlayerMapAreas)[static_cast<std::size_t>(mapAreaId)];
}

// Checks both levels, so callers need only one null test for a missing save, area or node.
PlayerMapAreaNode* SavedNode(JsonPlayerData* save, int mapAreaId, int mapAreaNodeId) {
    PlayerMapArea* area = SavedArea(save, mapAreaId);
    if (!area || !area->MapAreaNodes || mapAreaNodeId < 0 ||
        static_cast<std::size_t>(mapAreaNodeId) >= area->MapAreaNodes->size())
        return nullptr;
    return &(*area->MapAreaNodes)[static_cast<std::size_t>(mapAreaNodeId)];
}

// Caps the images that fly to the badge, not the experience granted.
constexpr int kMaxExperienceImages = 10;

// The board's unlocked items, as a claim takes them.
class GridClaimBoard final : public MapClaimBoard {
  public:
    explicit GridClaimBoard(MergeGridManager* grid) : grid_(grid) {}
    int UnlockedCount(int itemId) const override {
        return grid_ ? UnlockedCountOnBoard(grid_->mergeItemsInField, itemId) : 0;
    }
    void Take(int itemId, int count) override {
        if (grid_) grid_->DisableMergeItemById(itemId, count, ItemLockStatus::Unlocked);
    }

  private:
    MergeGridManager* grid_;
};

MapNodeRule RuleOf(const MapAreaNodeManager& node) {
    return {node.mapAreaNodeSettings, node.mergeItemsRequired, node.nextNodesToUnlock};
}

}  // namespace

MapNodeClaim MapManager::Claims() {
    return MapNodeClaim(links_->gameData, links_->jsonPlayerData, links_->jsonPlayerDataManager);
}

void MapManager::Awake() {
    Object().SetTag(kTag);
}

void MapManager::TakeLinks(const Links& links) {
    links_.emplace(links);
}

void MapManager::LoadMap(const Links& links) {
    TakeLinks(links);
    if (mapQuestCompletionChecker)
        mapQuestCompletionChecker->LoadMapQuestCompletionChecker(
            this, links_->mergeGridManager, &links_->jsonPlayerData, &links_->gameData);
    if (mapAreaRewardClaimManager)
        mapAreaRewardClaimManager->SetMapRewardData(
            this, &links_->gameData, links_->readyToSpawnManager, links_->mergeItemAnimationManager,
            links_->timeManager, &links_->jsonPlayerDataManager, &links_->jsonPlayerData);
    // The map stays with its main scene: a reload builds a new one from the save, so no
    // manager outlives the scene whose objects it holds.
    if (loadStarted_) return;
    loadStarted_ = true;
    LoadNextMapAreaScene(kFirstMapAreaSceneIndex);
}

void MapManager::LoadNextMapAreaScene(int firstSceneIndex) {
    // The map and index are passed as parameters, not captured: a coroutine keeps its parameters
    // across waits, while captures would vanish with the lambda when this method returns.
    auto routine = [](MapManager* map, int first) -> engine::Routine {
        for (int index = first; map->totalMapAreasLoaded < map->mapAreaSceneCount; ++index) {
            auto load = engine::Scenes().LoadSceneAdditiveAsync(index);
            while (!load->IsDone()) co_await engine::NextFrame();
            if (!load->Succeeded())
                engine::Log::Error("map area scene " + std::to_string(index) +
                                   " could not be loaded");
            // Failed loads count too; otherwise the loop would run on past the last scene. With a
            // first index of 2 and a scene count of 3, scenes 2, 3 and 4 are tried once each, and
            // the map starts with whichever arrived.
            map->totalMapAreasLoaded += 1;
        }
        map->LoadMapAreas();
    };
    engine::Routines().Start(Life(), routine(this, firstSceneIndex));
}

void MapManager::LoadMapAreas() {
    mapAreaManagers.clear();
    std::vector<engine::SceneObject*> tagged;
    engine::Scenes().FindAllWithTag(MapAreaManager::kTag, tagged);
    for (engine::SceneObject* object : tagged) {
        if (auto* area = object->GetComponent<MapAreaManager>()) mapAreaManagers.push_back(area);
    }
    std::stable_sort(mapAreaManagers.begin(), mapAreaManagers.end(),
                     [](const MapAreaManager* a, const MapAreaManager* b) {
                         return a->mapAreaId < b->mapAreaId;
                     });
    if (!links_) {
        engine::Log::Error("map loaded without a save");
        return;
    }
    while (!links_->jsonPlayerData.PlayerMapAreas ||
           links_->jsonPlayerData.PlayerMapAreas->size() < mapAreaManagers.size())
        links_->jsonPlayerDataManager.AddMapArea();
    for (MapAreaManager* area : mapAreaManagers)
        area->LoadMapArea(&links_->jsonPlayerData, &links_->jsonPlayerDataManager, this);

    if (!mapAreaManagers.empty() && !mapAreaManagers.front()->mapAreaNodes.empty()) {
        const PlayerMapAreaNode* first = SavedNode(PlayerSave(), 0, 0);
        if (first && !first->MapAreaNodeActive && !first->MapAreaNodeCompleted)
            UnlockMapAreaNode({0, 0});
    }
    ReunlockAfterCompletedNodes();

    for (const PlayerMapArea& area : *links_->jsonPlayerData.PlayerMapAreas) {
        if (area.MapUnlocked && !area.MapIntroductionRead) {
            LoadMapAreaIntroduction(area.MapAreaId);
            break;
        }
    }
    if (links_->mapBuildingManager) {
        links_->mapBuildingManager->LoadMapBuildings(
            {&links_->gameData, links_->mergeGridManager, links_->currencyManager,
             links_->timeManager, &links_->jsonPlayerData, &links_->jsonPlayerDataManager,
             links_->popUpManager, links_->mergeItemAnimationManager},
            this);
    }
    mapLoaded_ = true;
    if (mapQuestCompletionChecker) mapQuestCompletionChecker->CheckMapQuestCompletion();
    if (mapAreaRewardClaimManager) mapAreaRewardClaimManager->CheckMapAreaCompletion();
    for (auto& listener : onMapLoaded) listener();
    RaiseProgress();
    PrepareMapPictures();
}

// The map's pictures are loaded one a frame while the board shows, so the first look at the map
// does not wait for all of them at once.
void MapManager::PrepareMapPictures() {
    std::vector<std::string> names;
    std::vector<const engine::SceneObject*> open;
    for (MapAreaManager* area : mapAreaManagers) open.push_back(&area->Object());
    for (engine::SceneObject* root : pictureRoots) {
        if (root) open.push_back(root);
    }
    // Walks the object trees with its own stack instead of recursion. Names are gathered in one
    // go, and only the costly picture loading is spread out.
    while (!open.empty()) {
        const engine::SceneObject* object = open.back();
        open.pop_back();
        if (auto* image = object->GetComponent<engine::Image>()) {
            const std::string& picture = image->Picture();
            // A picture shared by several images is listed once, so it takes one frame, not one
            // per image.
            if (!picture.empty() && std::find(names.begin(), names.end(), picture) == names.end())
                names.push_back(picture);
        }
        for (const auto& child : object->Children()) open.push_back(child.get());
    }
    // The list is taken by value and moved in, so it lives on in the routine after this method has
    // returned.
    auto prepare = [](std::vector<std::string> pictures) -> engine::Routine {
        for (const std::string& name : pictures) {
            co_await engine::NextFrame();
            // The engine is looked up again on each frame, because it may no longer be there after
            // a wait.
            if (engine::Engine* engine = engine::Engine::Current())
                engine->GetBackend().PreparePicture(name);
        }
    };
    engine::Routines().Start(Life(), prepare(std::move(names)));
}

// A completion chain cut short (the app killed or the scene reloaded during the animation)
// leaves a node complete in the save whose follow-ups were never unlocked. Unlocking is
// idempotent, so every completed node unlocks its follow-ups again, and an area whose nodes are
// all complete is marked complete.
void MapManager::ReunlockAfterCompletedNodes() {
    for (MapAreaManager* area : mapAreaManagers) {
        for (MapAreaNodeManager* node : area->mapAreaNodes) {
            const PlayerMapAreaNode* saved =
                SavedNode(PlayerSave(), area->mapAreaId, node->mapAreaNodeSettings.mapAreaNodeId);
            if (!saved || !saved->MapAreaNodeCompleted) continue;
            for (const MapAreaNodeSettings& next : node->nextNodesToUnlock) UnlockMapAreaNode(next);
        }
    }
    for (MapAreaManager* area : mapAreaManagers) {
        PlayerMapArea* saved = SavedArea(PlayerSave(), area->mapAreaId);
        if (!saved || saved->MapAreaCompleted || area->mapAreaNodes.empty()) continue;
        if (area->MapAreaCompleted())
            links_->jsonPlayerDataManager.SetMapAreaCompleted(area->mapAreaId, true);
    }
}

// Searches by id instead of indexing, because a scene that failed to load leaves a gap: with areas
// 0 and 2 present, area 2 sits at position 1. Callers must expect null.
MapAreaManager* MapManager::GetMapArea(int mapAreaId) const {
    for (MapAreaManager* area : mapAreaManagers) {
        if (area->mapAreaId == mapAreaId) return area;
    }
    return nullptr;
}

// Searches the loaded scenes on each call and returns the first site with a matching id, or null
// if there is none.
engine::SceneObject* MapManager::GetBuildingSite(int buildingId) const {
    std::vector<engine::SceneObject*> sites;
    engine::Scenes().FindAllWithTag(MapBuildingSite::kTag, sites);
    for (engine::SceneObject* object : sites) {
        auto* site = object->GetComponent<MapBuildingSite>();
        if (site && site->buildingId == buildingId) return object;
    }
    return nullptr;
}

void MapManager::SetMapAreaNodeActive(MapAreaNodeManager* node) {
    if (!node) return;
    // Listing a node twice would leave a second entry behind when a claim erases one.
    if (std::find(activeMapAreaNodes.begin(), activeMapAreaNodes.end(), node) ==
        activeMapAreaNodes.end())
        activeMapAreaNodes.push_back(node);
    // A free marker is taken before a new one is made; its click listener stays attached from when
    // it was created.
    for (MapAreaNodeMarkerManager* marker : mapAreaNodeMarkers) {
        if (marker->markerAvailable) {
            SetMapAreaNodeMarker(marker, node);
            return;
        }
    }
    // Without a prefab or holder the node is still active, just without a marker.
    if (!mapAreaNodeMarkerPrefab || !mapAreaNodeHolder) return;
    MapAreaNodeMarkerManager* marker = mapAreaNodeMarkerPrefab(mapAreaNodeHolder);
    if (!marker) return;
    marker->mapAreaNodeMarkerClickedEvent.AddListener([this, life = Life()](MapAreaNodeManager* n) {
        if (life.Alive()) LoadMapAreaNodeDetailsPanel(n);
    });
    mapAreaNodeMarkers.push_back(marker);
    SetMapAreaNodeMarker(marker, node);
}

// Links both ways: the marker can hand its node to the click event, and the node knows which
// marker stands on it.
void MapManager::SetMapAreaNodeMarker(MapAreaNodeMarkerManager* marker, MapAreaNodeManager* node) {
    marker->SetMarker(node, node->MapPosition());
    node->SetMapAreaNodeMarker(marker);
}

void MapManager::UnlockMapAreaNode(MapAreaNodeSettings settings) {
    if (!links_) return;
    MapNodeClaimed opened;
    Claims().Open(settings, opened);
    ShowOpened(opened);
}

void MapManager::ShowOpened(const MapNodeClaimed& opened) {
    for (int areaId : opened.openedAreas) {
        if (MapAreaManager* manager = GetMapArea(areaId)) manager->SetLockedLook(false, true);
        const PlayerMapArea* area = SavedArea(PlayerSave(), areaId);
        if (area && !area->MapIntroductionRead) LoadMapAreaIntroduction(areaId);
    }
    for (const MapAreaNodeSettings& ids : opened.openedNodes) {
        MapAreaManager* area = GetMapArea(ids.mapAreaId);
        MapAreaNodeManager* node = area ? area->GetMapAreaNode(ids.mapAreaNodeId) : nullptr;
        if (!node) {
            engine::Log::Error("map node " + std::to_string(ids.mapAreaId) + "/" +
                               std::to_string(ids.mapAreaNodeId) +
                               " is open in the save but missing from the map's scenes");
            continue;
        }
        SetMapAreaNodeActive(node);
        if (links_->mapBuildingManager)
            links_->mapBuildingManager->CheckWhetherToUnlockBuilding(ids.mapAreaId,
                                                                     ids.mapAreaNodeId);
    }
    if (!opened.openedNodes.empty() && mapQuestCompletionChecker)
        mapQuestCompletionChecker->CheckMapQuestCompletion();
}

bool MapManager::IsActiveNode(const MapAreaNodeManager* node) const {
    if (!node) return false;
    const bool listed = std::find(activeMapAreaNodes.begin(), activeMapAreaNodes.end(), node) !=
                        activeMapAreaNodes.end();
    const PlayerMapAreaNode* saved = SavedNode(PlayerSave(), node->mapAreaNodeSettings.mapAreaId,
                                               node->mapAreaNodeSettings.mapAreaNodeId);
    return listed && saved && saved->MapAreaNodeActive && !saved->MapAreaNodeCompleted;
}

void MapManager::PlayMapAreaNodeAnimationAndCompleteIt(MapAreaNodeManager* node) {
    if (!node) return;
    if (IsActiveNode(node)) {
        ShowClaimed(node, Claims().Restore(RuleOf(*node)));
        return;
    }
    node->PlayCompleteAnimation();
}

void MapManager::ShowClaimed(MapAreaNodeManager* node, const MapNodeClaimed& claimed) {
    const MapAreaNodeSettings ids = node->mapAreaNodeSettings;
    node->claim = claimed;
    for (MapAreaNodeMarkerManager* marker : mapAreaNodeMarkers) {
        MapAreaNodeManager* shown = marker->GetMarkerNodeItemManagerContained();
        if (!marker->markerAvailable && shown && shown->mapAreaNodeSettings == ids)
            marker->DisableMarker();
    }
    activeMapAreaNodes.erase(
        std::remove(activeMapAreaNodes.begin(), activeMapAreaNodes.end(), node),
        activeMapAreaNodes.end());
    // The claim is on disk before anything animates: a kill now keeps the items spent, the
    // node restored and its follow-ups open.
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    node->PlayCompleteAnimation();
}

void MapManager::SetMapAreaNodeCompleted(MapAreaNodeManager* node) {
    engine::Log::Info("play happy anim");
    if (mapPuppy) mapPuppy->PlayHappyPuppyAnimation();
    const int experience = node->claimedExperience;
    node->claimedExperience = 0;
    if (experience > 0 && links_->mergeItemAnimationManager && badge &&
        mapNodeDetailsPanelManager) {
        engine::SceneObject* icon = mapNodeDetailsPanelManager->GetXpIcon();
        const engine::Vec2 from = icon ? icon->Position() : node->Object().Position();
        links_->mergeItemAnimationManager->PlayAnimation(mapNodeDetailsPanelManager->xpPicture,
                                                         std::min(experience, kMaxExperienceImages),
                                                         from, badge->Position(), 1.0f);
    }
    // The follow-ups the claim opened show once the spot is restored.
    const MapNodeClaimed opened = node->claim;
    node->claim = MapNodeClaimed{};
    ShowOpened(opened);
    RaiseProgress();
}

void MapManager::SetMapAreaCompleted(int mapAreaIdSet) {
    engine::Log::Info("play happy anim");
    if (mapPuppy) mapPuppy->PlayHappyPuppyAnimation();
    links_->jsonPlayerDataManager.SetMapAreaCompleted(mapAreaIdSet, true);
    if (mapAreaRewardClaimManager) mapAreaRewardClaimManager->CheckMapAreaCompletion();
    RaiseProgress();
}

MapAreaManager* MapManager::AreaBeingRestored() const {
    for (MapAreaManager* area : mapAreaManagers) {
        const PlayerMapArea* saved = SavedArea(PlayerSave(), area->mapAreaId);
        if (saved && saved->MapUnlocked && !saved->MapAreaCompleted) return area;
    }
    return nullptr;
}

std::string MapManager::AreaTitleTerm(const MapAreaManager& area) const {
    if (!links_ || area.mapAreaId < 0 ||
        static_cast<std::size_t>(area.mapAreaId) >= links_->gameData.map.MapArea.size())
        return {};
    const std::string& title =
        links_->gameData.map.MapArea[static_cast<std::size_t>(area.mapAreaId)].MapAreaTitle;
    return title.empty() ? std::string() : "MAP/" + title;
}

void MapManager::MoveCameraTo(engine::Vec2 worldPosition) {
    if (!mapCamera) return;
    // An earlier move still running would pull the camera towards its old target, so it is stopped
    // first.
    engine::KillTweens(*mapCamera);
    engine::DoMove(*mapCamera, worldPosition, 0.5f);
}

void MapManager::LoadMapAreaIntroduction(int mapAreaId) {
    MapAreaManager* area = GetMapArea(mapAreaId);
    if (area && !area->mapAreaNodes.empty())
        MoveCameraTo(area->mapAreaNodes.front()->MapPosition());
    const PlayerMapArea* saved = SavedArea(PlayerSave(), mapAreaId);
    if (!saved || saved->MapIntroductionRead) return;
    mapAreaIntroductionIdSet = mapAreaId;
    // The introduction is read on the map: while the board shows, it waits for the map.
    if (mapScreenShown && !mapScreenShown()) {
        pendingIntroduction_ = mapAreaId;
        return;
    }
    ShowIntroduction(mapAreaId);
}

void MapManager::ShowIntroduction(int mapAreaId) {
    pendingIntroduction_ = -1;
    if (otherPopUpShown && otherPopUpShown()) {
        // One pop-up at a time: the introduction follows the one open now.
        if (introductionWaiting_) return;
        introductionWaiting_ = true;
        auto wait = [](MapManager* map, int area) -> engine::Routine {
            co_await engine::WaitUntil([map] { return !map->otherPopUpShown(); });
            co_await engine::WaitSeconds(0.3);
            map->introductionWaiting_ = false;
            map->ShowIntroduction(area);
        };
        engine::Routines().Start(Life(), wait(this, mapAreaId));
        return;
    }
    if (!links_ || mapAreaId < 0 ||
        static_cast<std::size_t>(mapAreaId) >= links_->gameData.map.MapArea.size())
        return;
    const auto& content = links_->gameData.map.MapArea[static_cast<std::size_t>(mapAreaId)];
    if (mapAreaIntroductionText)
        mapAreaIntroductionText->SetText(
            engine::Localizer().Translate("MAP/" + content.MapAreaDescription));
    if (mapAreaIntroductionTitle)
        mapAreaIntroductionTitle->SetText(
            engine::Localizer().Translate("MAP/" + content.MapAreaTitle));
    OpenSelfOpening(
        links_->selfOpeningPopUps, SelfOpeningPopUp::AreaIntroduction,
        [this] {
            if (mapAreaIntroductionPanel)
                mapAreaIntroductionPanel->Show();
            else if (mapAreaIntroductionPanelCanvas)
                mapAreaIntroductionPanelCanvas->SetActive(true);
        },
        Life());
}

void MapManager::MapShown() {
    if (pendingIntroduction_ >= 0) {
        const int area = pendingIntroduction_;
        // Goes back through the full check, so an introduction read in the meantime is not shown
        // again, and the camera moves to the area now that the map is visible.
        LoadMapAreaIntroduction(area);
    }
}

void MapManager::MapAreaIntroductionRead() {
    if (mapAreaIntroductionPanel)
        mapAreaIntroductionPanel->Hide();
    else if (mapAreaIntroductionPanelCanvas)
        mapAreaIntroductionPanelCanvas->SetActive(false);
    if (links_) links_->jsonPlayerDataManager.SetMapAreaNodeRead(mapAreaIntroductionIdSet, true);
    // A second area opened meanwhile introduces itself next.
    if (!links_ || !links_->jsonPlayerData.PlayerMapAreas) return;
    for (const PlayerMapArea& area : *links_->jsonPlayerData.PlayerMapAreas) {
        if (area.MapUnlocked && !area.MapIntroductionRead) {
            LoadMapAreaIntroduction(area.MapAreaId);
            break;
        }
    }
}

void MapManager::ShowBuilding(int buildingId) {
    if (MapBuildingManager* buildings = GetMapBuildingManager())
        buildings->ShowBuildingAttempt(buildingId);
}

void MapManager::RaiseProgress() {
    for (auto& listener : onMapProgress) listener();
}

// --- The quest side ---

int MapManager::GetXpValueForMergeItem(int branchItemId) const {
    return links_ ? MapExperienceForLevel(links_->gameData, branchItemId) : 0;
}

void MapManager::LoadMapAreaNodeDetailsPanel(MapAreaNodeManager* node) {
    if (!node || !links_) return;
    if (toMapButton) toMapButton->Click();
    MoveCameraTo(node->MapPosition());
    const MapAreaNodeSettings ids = node->mapAreaNodeSettings;
    const PlayerMapAreaNode* saved = SavedNode(PlayerSave(), ids.mapAreaId, ids.mapAreaNodeId);
    if (!saved || saved->MapAreaNodeCompleted) return;
    totalXp = 0;
    mapAreaNodeManagerOpenedForDetailsPanel = node;
    static const std::vector<MergeItemInField> kEmptyBoard;
    const auto& board =
        links_->mergeGridManager ? links_->mergeGridManager->mergeItemsInField : kEmptyBoard;
    const auto list = RequiredItemList(node->mergeItemsRequired, links_->gameData, board);
    const bool claimable = AllPossibleToHandIn(list);
    totalXp = NodeExperience(node->mergeItemsRequired, links_->gameData);
    MapAreaManager* area = node->mapAreaManager;
    std::string title, rewardPicture;
    if (ids.mapAreaId >= 0 &&
        static_cast<std::size_t>(ids.mapAreaId) < links_->gameData.map.MapArea.size()) {
        const auto& content = links_->gameData.map.MapArea[static_cast<std::size_t>(ids.mapAreaId)];
        title = engine::Localizer().Translate("MAP/" + content.MapAreaTitle);
        const int reward = content.ClearanceReward;
        if (reward >= 0 &&
            static_cast<std::size_t>(reward) < links_->gameData.mergeItemImages.size())
            rewardPicture = links_->gameData.mergeItemImages[static_cast<std::size_t>(reward)];
    }
    const std::string description = engine::Localizer().Translate(
        "MAP/map_" + std::to_string(ids.mapAreaId) + "_" + std::to_string(ids.mapAreaNodeId));
    const int percentage = area ? area->GetPercentageCompleted() : 0;
    if (mapNodeDetailsPanelManager)
        mapNodeDetailsPanelManager->LoadDetailsPanel(links_->branchViewManager, list, claimable,
                                                     totalXp, title, description, percentage,
                                                     rewardPicture);
}

void MapManager::CompleteMergeQuestAttempt() {
    MapAreaNodeManager* node = mapAreaNodeManagerOpenedForDetailsPanel;
    // A second tap, or a panel left open after its node was claimed, takes nothing.
    if (!IsActiveNode(node) || !links_) {
        engine::Log::Info("map node is no longer open for a claim");
        if (mapNodeDetailsPanelManager) mapNodeDetailsPanelManager->DisableMapDetailsPanel();
        return;
    }
    GridClaimBoard board(links_->mergeGridManager);
    const MapNodeClaimed claimed = Claims().Claim(RuleOf(*node), board);
    if (claimed.outcome == MapNodeClaimOutcome::ItemsMissing) {
        engine::Log::Info("the board no longer holds the map node's items");
        LoadMapAreaNodeDetailsPanel(node);
        return;
    }
    if (claimed.outcome != MapNodeClaimOutcome::Claimed) return;
    mapAreaNodeManagerOpenedForDetailsPanel = nullptr;
    // The experience is granted before the save is written so a kill during the animation loses
    // nothing; it flies to the badge when the animation ends.
    node->claimedExperience = claimed.experience;
    if (links_->currencyManager && claimed.experience > 0)
        links_->currencyManager->IncreaseExperienceValue(claimed.experience);
    FlyHandedInItemsTo(*node);
    if (mapNodeDetailsPanelManager) mapNodeDetailsPanelManager->DisableMapDetailsPanel();
    ShowClaimed(node, claimed);
}

void MapManager::FlyHandedInItemsTo(const MapAreaNodeManager& node) const {
    if (!links_->mergeItemAnimationManager || !mapNodeDetailsPanelManager) return;
    const engine::Vec2 spot = engine::RootToScreen(node.Object(), node.MapPosition());
    for (const MapQuestItemSlotView& slot :
         mapNodeDetailsPanelManager->mergeItemsRequiredQuestItems) {
        if (!slot.root || !slot.root->ActiveInHierarchy() || !slot.picture) continue;
        links_->mergeItemAnimationManager->PlayHandInAnimation(
            slot.picture->Picture(), slot.root->WorldCenter(), spot,
            MergeItemAnimationManager::kHandInSeconds);
    }
}

}  // namespace wagtide
