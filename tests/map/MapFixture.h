#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaContent.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

class MapAreaManager;
class MapAreaNodeManager;
class MapManager;

namespace testing {

// A map without the main scene: areas built from content written by the test, the map manager
// with a marker template and an introduction label, and a save API on a temporary data folder.
// The catalogue is the repository's content.
class MapFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // An area content of `nodes` nodes in a row, each asking for nothing and unlocking the next;
    // node n restores the object "Clean<n>" (hidden "Dirty<n>") with a final scale animation.
    static MapAreaContent LineArea(int mapAreaId, int nodes);
    // Builds the areas and runs the map's loading against the save.
    void LoadMap(const std::vector<MapAreaContent>& areas);
    // Reloads the save from disk and builds everything again, as a new start of the app would.
    void Restart(const std::vector<MapAreaContent>& areas);

    const PlayerMapAreaNode& SavedNode(int area, int node) const;
    const PlayerMapArea& SavedArea(int area) const;
    MapAreaNodeManager& Node(int area, int node) const;
    MapAreaManager& Area(int area) const;
    bool Shown(const std::string& objectName) const;
    // The save file on disk as the app would read it at the next start.
    JsonPlayerData SaveOnDisk() const;
    int ShownMarkers() const;

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<JsonPlayerDataManager> saveApi;
    GameData gameData;
    MapManager* map = nullptr;
    engine::SceneObject* markerHolder = nullptr;
    std::string introductionText;
};

}  // namespace testing
}  // namespace wagtide
