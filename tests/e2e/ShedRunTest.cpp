// A whole run of the game: the map's first spot restored opens the tool shed, which is collected
// from and upgraded once.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/GameProcess.h"
#include "e2e/PreparedSaves.h"
#include "e2e/ScriptActions.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

TEST(ShedRunTest, TheRestoredMapOpensTheShedWhichIsCollectedFromAndUpgradedWithGems) {
    testsupport::TempDir dir{"wagtide-e2e-shed"};
    std::string log;
    json save = e2e::NewGameSave(dir.Path(), log);
    ASSERT_FALSE(save.is_discarded()) << log;
    // What the map's first node wants, gems for the upgrade and room on the board for the
    // collected item.
    e2e::PrepareFirstMapNode(save);
    save["playerCurrentGems"] = 200;
    for (auto& item : save["playerMergeItems"]) {
        if (item["PanelId"] == 0) item["Disabled"] = true;
    }
    e2e::WriteSave(dir.Path(), save);
    const int energyBefore = save["playerCurrentEnergy"].get<int>();

    e2e::GameRun run = e2e::RunGame(dir.Path(),
                                    json::array({Tap("MapButton"),
                                                 {{"do", "frames"}, {"count", 30}},
                                                 Tap("MapNodeMarker"),
                                                 {{"do", "frames"}, {"count", 30}},
                                                 Tap("MapNodeClaimButton"),
                                                 {{"do", "wait"}, {"seconds", 4}},
                                                 Tap("ToolShedSite"),
                                                 {{"do", "wait"}, {"seconds", 1}},
                                                 Tap("ShedSlot_0"),
                                                 {{"do", "wait"}, {"seconds", 1}},
                                                 Tap("UpgradeWithGemsButton"),
                                                 {{"do", "wait"}, {"seconds", 1}},
                                                 {{"do", "quit"}}}),
                                    {"--server", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("unlock building 0")) << run.log;

    save = e2e::ReadSave(dir.Path());
    ASSERT_TRUE(save["playerBuildings"].is_array()) << save.dump();
    const json& shed = save["playerBuildings"][0];
    EXPECT_EQ(shed["upgradeLevel"], 1) << shed.dump();
    EXPECT_EQ(save["playerCurrentGems"], 200 - 30);
    EXPECT_EQ(save["playerCurrentEnergy"].get<int>(), energyBefore - 2);
    // The upgrade filled the emptied slot again; the collected item went onto the board.
    for (const auto& slot : shed["inventorySlots"]) EXPECT_TRUE(slot["containsItem"].get<bool>());
}

}  // namespace
