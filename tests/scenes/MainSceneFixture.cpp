#include "scenes/MainSceneFixture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"

namespace wagtide::testing {
namespace {

const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;
constexpr int kMainSceneIndex = 1;

}  // namespace

void MainSceneFixture::SetUp() {
    OpenGame(screenSize);
    if (HasFatalFailure()) return;
    engine::Scenes().Register(kMainSceneIndex, "Main", [this](engine::Scene& scene) {
        BuildMainScene(scene, *context);
        // A player who finished the tutorial: the start never loads it.
        if (!firstTimeTutorial) Graph().tutorialManager = nullptr;
    });
}

void MainSceneFixture::TearDown() {
    CloseGame();
}

void MainSceneFixture::LaunchMainScene() {
    engine::Scenes().LoadScene(kMainSceneIndex);
    host->Step();
    host->Step();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(Game().Started());
    Settle();
}

void MainSceneFixture::Settle(double seconds) {
    host->RunFor(seconds);
}

engine::SceneObject& MainSceneFixture::Find(const std::string& name) const {
    engine::SceneObject* object = engine::Scenes().FindByName(name);
    // Throwing names the missing object in the test report instead of crashing on a null pointer.
    if (object == nullptr) throw std::runtime_error("no object named " + name);
    return *object;
}

engine::Label& MainSceneFixture::LabelOf(const std::string& name) const {
    auto* label = Find(name).GetComponentInChildren<engine::Label>();
    if (label == nullptr) throw std::runtime_error("no label at " + name);
    return *label;
}

std::string MainSceneFixture::TextOf(const std::string& name) const {
    return LabelOf(name).Text();
}

bool MainSceneFixture::Shown(const std::string& name) const {
    // An unknown name throws, so a check that something is hidden cannot pass through a misspelt
    // name.
    return Find(name).ActiveInHierarchy();
}

engine::SceneObject& MainSceneFixture::Panel(int panelId) const {
    return Find(MainSceneNames::PanelName(panelId));
}

GameManager& MainSceneFixture::Game() const {
    return *Find(MainSceneNames::kGameManager).GetComponent<GameManager>();
}

MainSceneGraph& MainSceneFixture::Graph() const {
    return *Find(MainSceneNames::kMainSceneGraph).GetComponent<MainSceneGraph>();
}

MergeGridManager& MainSceneFixture::Grid() const {
    return *Graph().mergeGridManager;
}

JsonPlayerData& MainSceneFixture::Save() const {
    return *Game().jsonPlayerData;
}

MergeItemManager* MainSceneFixture::ItemOn(int panelId) const {
    return Grid().ItemOnPanel(panelId);
}

int MainSceneFixture::ItemIdOn(int panelId) const {
    MergeItemManager* item = ItemOn(panelId);
    return item ? Grid().SlotRecord(item).ItemId : -1;
}

}  // namespace wagtide::testing
