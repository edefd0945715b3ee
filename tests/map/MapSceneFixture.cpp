#include "map/MapSceneFixture.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/board/MergeGridManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapQuestItems.h"
#include "game/map/MapScreenNames.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"

namespace wagtide::testing {
namespace {

const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;
constexpr int kMainSceneIndex = 1;

}  // namespace

void MapSceneFixture::SetUp() {
    OpenGame(screenSize);
    if (HasFatalFailure()) return;
    engine::Scenes().Register(kMainSceneIndex, "Main",
                              [this](engine::Scene& scene) { BuildMainScene(scene, *context); });
}

void MapSceneFixture::TearDown() {
    CloseGame();
}

// Nothing is saved here, so changes to the live record survive only if they were written before.
// Killing the tweens first is what cuts a running animation short.
void MapSceneFixture::Relaunch() {
    engine::Tweens().KillAll();
    engine::Scenes().LoadScene(kMainSceneIndex);
    host->Step();
    host->Step();
    // The wait is bounded: at most 30 more steps, so a map that never loads fails the assert
    // instead of hanging the test.
    for (int i = 0; i < 30 && !Map().MapLoaded(); ++i) host->Step();
    ASSERT_TRUE(Map().MapLoaded());
    host->RunFor(0.5);
}

void MapSceneFixture::StartWith(const std::function<void(JsonPlayerData&)>& edit) {
    Relaunch();
    JsonPlayerData& save = Save();
    // Past the map's level gate, with the area introduced and the first-time tutorial done (its
    // steps hold the pop-ups that open by themselves).
    save.PlayerCurrentLevel = 2;
    save.TutorialCompleted = true;
    (*save.PlayerMapAreas)[0].MapIntroductionRead = true;
    edit(save);
    Game().jsonPlayerDataManager->SaveJsonPlayerData();
    Relaunch();
}

void MapSceneFixture::OpenMap() {
    host->Tap(Find(MapScreenNames::kMapButton));
    host->RunFor(0.5);
}

// Throws instead of returning null, so a wrong name is reported as such and the accessors below
// can dereference at once.
engine::SceneObject& MapSceneFixture::Find(const std::string& name) const {
    engine::SceneObject* object = engine::Scenes().FindByName(name);
    if (object == nullptr) throw std::runtime_error("no object named " + name);
    return *object;
}

// An active object under an inactive parent counts as not shown; an unknown name throws.
bool MapSceneFixture::Shown(const std::string& name) const {
    return Find(name).ActiveInHierarchy();
}

GameManager& MapSceneFixture::Game() const {
    return *Find("GameManager").GetComponent<GameManager>();
}

MainSceneGraph& MapSceneFixture::Graph() const {
    return *Find("MainSceneGraph").GetComponent<MainSceneGraph>();
}

MergeGridManager& MapSceneFixture::Grid() const {
    return *Graph().mergeGridManager;
}

MapManager& MapSceneFixture::Map() const {
    return *Find(MapScreenNames::kMapManagers).GetComponent<MapManager>();
}

JsonPlayerData& MapSceneFixture::Save() const {
    return *Game().jsonPlayerData;
}

JsonPlayerData MapSceneFixture::SaveOnDisk() const {
    JsonPlayerDataManager reader(host->GetFiles(), host->Clock(), host->Rng());
    reader.LoadJsonFiles();
    return reader.GetJsonPlayerData();
}

int MapSceneFixture::OnBoard(int itemId) const {
    return UnlockedCountOnBoard(Grid().mergeItemsInField, itemId);
}

// A marker that is free again is passed over even if it still contains a node.
engine::SceneObject* MapSceneFixture::MarkerOf(int area, int node) const {
    for (MapAreaNodeMarkerManager* marker : Map().mapAreaNodeMarkers) {
        MapAreaNodeManager* shown = marker->GetMarkerNodeItemManagerContained();
        if (!marker->markerAvailable && shown &&
            shown->mapAreaNodeSettings == MapAreaNodeSettings{area, node})
            return &marker->Object();
    }
    return nullptr;
}

int MapSceneFixture::CountTagged(const char* tag) const {
    std::vector<engine::SceneObject*> found;
    engine::Scenes().FindAllWithTag(tag, found);
    int alive = 0;
    for (auto* object : found) alive += object->IsDestroyed() ? 0 : 1;
    return alive;
}

// Rewrites the item already on the panel, so an empty panel throws. Call Clear before Put for the
// same item, or Clear replaces the placed copies too.
void MapSceneFixture::Put(JsonPlayerData& save, int panelId, int itemId) {
    for (PlayerDataMergeItem& item : *save.PlayerMergeItems) {
        if (!item.Disabled && item.PanelId == panelId) {
            item.ItemId = itemId;
            item.ItemLockStatus = ItemLockStatus::Unlocked;
            return;
        }
    }
    throw std::runtime_error("no item on panel " + std::to_string(panelId));
}

// Only the id changes, so the panels stay occupied and remain usable for Put.
void MapSceneFixture::Clear(JsonPlayerData& save, int itemId) {
    for (PlayerDataMergeItem& item : *save.PlayerMergeItems) {
        if (item.ItemId == itemId) item.ItemId = 96;
    }
}

// Finishes nodes 0 to nodes - 1 without opening the one after them: CompleteNodes(save, 0, 1)
// finishes node 0, and node 1 still needs Activate.
void MapSceneFixture::CompleteNodes(JsonPlayerData& save, int area, int nodes) {
    PlayerMapArea& a = (*save.PlayerMapAreas)[static_cast<std::size_t>(area)];
    a.MapUnlocked = true;
    a.MapIntroductionRead = true;
    for (int n = 0; n < nodes; ++n) {
        PlayerMapAreaNode& node = (*a.MapAreaNodes)[static_cast<std::size_t>(n)];
        node.MapAreaNodeActive = false;
        node.MapAreaNodeUnlocked = true;
        node.MapAreaNodeCompleted = true;
        node.MapAreaNodeRewardClaimed = true;
        node.MapAreaNodeNextAreaUnlocked = true;
    }
}

void MapSceneFixture::Activate(JsonPlayerData& save, int area, int node) {
    PlayerMapArea& a = (*save.PlayerMapAreas)[static_cast<std::size_t>(area)];
    a.MapUnlocked = true;
    a.MapIntroductionRead = true;
    PlayerMapAreaNode& n = (*a.MapAreaNodes)[static_cast<std::size_t>(node)];
    n.MapAreaNodeActive = true;
    n.MapAreaNodeUnlocked = true;
}

}  // namespace wagtide::testing
