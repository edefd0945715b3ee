// A whole run of the game that restores the first spot of the map from a prepared save.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/GameProcess.h"
#include "e2e/PreparedSaves.h"
#include "e2e/ScriptActions.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

TEST(MapRunTest, AStartFromAPreparedSaveCompletesTheFirstNodeAndRestoresItsSpot) {
    testsupport::TempDir dir{"wagtide-e2e-map"};
    // A first start makes the save; the test then hands the player two tennis balls, the level
    // the map needs and the first area's introduction read.
    std::string log;
    json save = e2e::NewGameSave(dir.Path(), log);
    ASSERT_FALSE(save.is_discarded()) << log;
    e2e::PrepareFirstMapNode(save);
    e2e::WriteSave(dir.Path(), save);

    e2e::GameRun run = e2e::RunGame(dir.Path(),
                                    json::array({Tap("MapButton"),
                                                 {{"do", "frames"}, {"count", 30}},
                                                 Tap("MapNodeMarker"),
                                                 {{"do", "frames"}, {"count", 30}},
                                                 Tap("MapNodeClaimButton"),
                                                 {{"do", "wait"}, {"seconds", 3}},
                                                 {{"do", "quit"}}}),
                                    {"--server", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("map node 0/0 restored")) << run.log;

    save = e2e::ReadSave(dir.Path());
    const json& nodes = save["playerMapAreas"][0]["mapAreaNodes"];
    EXPECT_TRUE(nodes[0]["nodeCompleted"].get<bool>());
    EXPECT_FALSE(nodes[0]["mapAreaNodeActive"].get<bool>());
    EXPECT_TRUE(nodes[1]["mapAreaNodeActive"].get<bool>());
    EXPECT_TRUE(nodes[2]["mapAreaNodeActive"].get<bool>());
    for (int panel : {44, 45}) {
        const json item = e2e::ItemOnPanel(save, panel);
        EXPECT_TRUE(item.is_null() || item["ItemId"] != 11) << "panel " << panel;
    }
    EXPECT_GT(save["playerCurrentExperience"].get<int>() + save["playerCurrentLevel"].get<int>(),
              2);
}

}  // namespace
