#include "map/MapFixture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/scenes/MapAreaScenes.h"

namespace wagtide::testing {
namespace {

const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;

}  // namespace

void MapFixture::SetUp() {
    engine::Log::SetEcho(false);
    engine::Scenes().Reset();
    ASSERT_TRUE(engine::Localizer().Load(kSource / "content" / "localization"));
    // The tests compare the introduction with its English text, so the language is fixed here.
    ASSERT_TRUE(engine::Localizer().SetLanguage("en"));
    host = std::make_unique<engine::HeadlessHost>(engine::Vec2{1080, 1920}, 7, kSource / "content");
}

void MapFixture::TearDown() {
    engine::Tweens().KillAll();
    engine::Scenes().Reset();
    // The save manager was built on the host's files, clock and random source, so it goes before
    // the host.
    saveApi.reset();
    host.reset();
}

MapAreaContent MapFixture::LineArea(int mapAreaId, int nodes) {
    MapAreaContent area;
    area.mapAreaId = mapAreaId;
    area.sourceName = "area" + std::to_string(mapAreaId);
    area.size = {1600, 1300};
    area.position = {0, static_cast<float>(mapAreaId) * 1300};
    for (int n = 0; n < nodes; ++n) {
        const std::string dirty = "Dirty" + std::to_string(mapAreaId) + "_" + std::to_string(n);
        const std::string clean = "Clean" + std::to_string(mapAreaId) + "_" + std::to_string(n);
        area.objects.push_back(
            {dirty, "map_weeds", {100.0f + n * 150, 200}, {100, 100}, 0, false, -1});
        area.objects.push_back(
            {clean, "map_flower_bed", {100.0f + n * 150, 200}, {100, 100}, 0, true, -1});
        area.initialDirtyStates.push_back({dirty, {{dirty, true}, {clean, false}}});
        MapNodeContent node;
        node.mapAreaNodeId = n;
        node.position = {100.0f + n * 150, 150};
        if (n + 1 < nodes) node.nextNodesToUnlock.push_back({mapAreaId, n + 1});
        node.objectsToEnableOrDisable = {{dirty, false}, {clean, true}};
        node.defaultDelay = 0.1f;
        MapNodeAnimationContent grow;
        grow.objectToAnimate = clean;
        grow.from = true;
        grow.endValue = {0.2f, 0.2f, 1};
        grow.animationDuration = 0.3f;
        grow.finalAnimation = true;
        node.objectsToAnimate.push_back(grow);
        area.nodes.push_back(node);
    }
    return area;
}

void MapFixture::LoadMap(const std::vector<MapAreaContent>& areas) {
    engine::Scenes().Register(1, "MapTest", [this, areas](engine::Scene&) {
        for (const auto& content : areas) BuildMapArea(content);
        auto* root = engine::SceneObject::Create("Map");
        map = root->AddComponent<MapManager>();
        markerHolder = engine::SceneObject::Create("Markers");
        map->mapAreaNodeHolder = markerHolder;
        map->mapAreaNodeMarkerPrefab = [](engine::SceneObject* parent) {
            auto* object = parent->CreateChild("Marker");
            object->AddComponent<engine::Image>();
            return object->AddComponent<MapAreaNodeMarkerManager>();
        };
        auto* text = engine::SceneObject::Create("Introduction")->AddComponent<engine::Label>();
        map->mapAreaIntroductionText = text;
        map->mapAreaIntroductionPanelCanvas = &text->Object();
        text->Object().SetActive(false);
    });
    saveApi = std::make_unique<JsonPlayerDataManager>(host->GetFiles(), host->Clock(), host->Rng());
    saveApi->LoadJsonFiles(gameData);
    engine::Scenes().LoadScene(1);
    host->Step();
    map->TakeLinks({.gameData = gameData,
                    .jsonPlayerData = saveApi->GetJsonPlayerData(),
                    .jsonPlayerDataManager = *saveApi});
    map->LoadMapAreas();
    if (map->mapAreaIntroductionText) introductionText = map->mapAreaIntroductionText->Text();
}

// Stands for closing the game and starting it again. Running animations are killed, so a
// completion under way never reaches its end, and the save in memory is dropped. The host stays,
// and with it the files, so the new map knows only what had been written.
void MapFixture::Restart(const std::vector<MapAreaContent>& areas) {
    engine::Tweens().KillAll();
    saveApi.reset();
    gameData = GameData();
    map = nullptr;
    LoadMap(areas);
}

const PlayerMapAreaNode& MapFixture::SavedNode(int area, int node) const {
    return (*SavedArea(area).MapAreaNodes)[static_cast<std::size_t>(node)];
}

const PlayerMapArea& MapFixture::SavedArea(int area) const {
    return (*saveApi->GetJsonPlayerData().PlayerMapAreas)[static_cast<std::size_t>(area)];
}

MapAreaNodeManager& MapFixture::Node(int area, int node) const {
    return *map->GetMapArea(area)->GetMapAreaNode(node);
}

MapAreaManager& MapFixture::Area(int area) const {
    return *map->GetMapArea(area);
}

// A name that isn't in the scene counts as not shown, so a negative check also passes for a
// misspelt name.
bool MapFixture::Shown(const std::string& objectName) const {
    engine::SceneObject* object = engine::Scenes().FindByName(objectName);
    return object && object->ActiveSelf();
}

// Reads the files through a second manager, so the result is what has been written and not what
// the running map holds in memory. It is returned by value because the reader ends with this call.
JsonPlayerData MapFixture::SaveOnDisk() const {
    JsonPlayerDataManager reader(host->GetFiles(), host->Clock(), host->Rng());
    reader.LoadJsonFiles();
    return reader.GetJsonPlayerData();
}

// Freed markers stay in the list for reuse, so the list's size says how many were made, and only
// those not available are on show.
int MapFixture::ShownMarkers() const {
    int shown = 0;
    for (auto* marker : map->mapAreaNodeMarkers) shown += marker->markerAvailable ? 0 : 1;
    return shown;
}

}  // namespace wagtide::testing
