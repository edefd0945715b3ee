#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/render/PictureManifest.h"
#include "engine/web/FakeWeb.h"
#include "game/scenes/GameContext.h"
#include "support/HeadlessGame.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class GameManager;
class MainSceneGraph;
class JsonPlayerData;
class MapManager;
class MergeGridManager;

namespace testing {

// The main scene with its map, built from the repository's content, pictures and area files
// on the headless backend. A test prepares a save by editing a first launch's record.
class MapSceneFixture : public ::testing::Test, protected testsupport::HeadlessGame {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The window the game opens in; a fixture may set it before SetUp.
    engine::Vec2 screenSize{1080, 1920};

    // A first launch, the edit of its record, then a start from that save with the map loaded.
    void StartWith(const std::function<void(JsonPlayerData&)>& edit);
    // Loads the main scene again from the save on disk and waits for the map.
    void Relaunch();
    void OpenMap();

    engine::SceneObject& Find(const std::string& name) const;
    bool Shown(const std::string& name) const;
    GameManager& Game() const;
    MainSceneGraph& Graph() const;
    MergeGridManager& Grid() const;
    MapManager& Map() const;
    JsonPlayerData& Save() const;
    JsonPlayerData SaveOnDisk() const;
    // Unlocked copies of an item on the board.
    int OnBoard(int itemId) const;
    // The marker showing node (area, node), or null.
    engine::SceneObject* MarkerOf(int area, int node) const;
    int CountTagged(const char* tag) const;

    // Puts an unlocked item on a panel of the saved board.
    static void Put(JsonPlayerData& save, int panelId, int itemId);
    // Replaces every copy of the item on the saved board with a plain item no node asks for.
    static void Clear(JsonPlayerData& save, int itemId);
    static void CompleteNodes(JsonPlayerData& save, int area, int nodes);
    static void Activate(JsonPlayerData& save, int area, int node);
};

}  // namespace testing
}  // namespace wagtide
