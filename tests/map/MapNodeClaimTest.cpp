#include "game/map/MapNodeClaim.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "support/TempDir.h"

namespace wagtide {
namespace {

constexpr int kBall = 0, kBone = 1;

// Counts of unlocked items, taken as a claim takes them.
class CountedBoard final : public MapClaimBoard {
  public:
    std::map<int, int> counts;
    int UnlockedCount(int itemId) const override {
        auto it = counts.find(itemId);
        return it == counts.end() ? 0 : it->second;
    }
    void Take(int itemId, int count) override { counts[itemId] -= count; }
};

// The save of a map of two areas (three nodes, then one) with node 0/0 open, and content whose
// ball is at level 1 (3 experience a copy) and bone at level 2 (5); the shed opens at node 0/2.
class MapNodeClaimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        save.LoadJsonFiles();
        save.AddMapArea();
        for (int i = 0; i < 3; ++i) save.AddMapAreaNode(0, false);
        save.AddMapArea();
        save.AddMapAreaNode(1, false);
        save.SetMapUnlocked(0, true);
        save.OpenMapAreaNode(0, 0);
        content.mergeItems.MergeItemsData.resize(2);
        content.mergeItems.MergeItemsData[kBall].BranchItemId = 1;
        content.mergeItems.MergeItemsData[kBone].BranchItemId = 2;
        content.map.MapExperienceRewardPerBranchIdLevel = {0, 3, 5};
        Building shed;
        shed.BuildingId = 0;
        shed.BuildingMapAreaUnlock = 0;
        shed.BuildingMapAreaNodeUnlock = 2;
        content.map.Buildings = {shed};
        save.recordAnalyticsEvent = [this](const std::string& name, const auto&) {
            events.push_back(name);
        };
    }

    MapNodeClaim Claims() { return MapNodeClaim(content, save.GetJsonPlayerData(), save); }
    const PlayerMapArea& Area(int area) {
        return save.GetJsonPlayerData().PlayerMapAreas->at(area);
    }
    const PlayerMapAreaNode& Node(int area, int node) { return Area(area).MapAreaNodes->at(node); }

    testsupport::TempDir folder{"wagtide-map-claim"};
    engine::Files files{folder.Path(), folder.Path()};
    engine::ManualClock clock;
    engine::SeededRandom random{1};
    JsonPlayerDataManager save{files, clock, random};
    GameData content;
    std::vector<std::string> events;
    // Node 0/0 asks for two balls and a bone and opens nodes 0/1 and 0/2.
    MapNodeRule first{{0, 0}, {{kBall, 1}, {kBone, 1}, {kBall, 1}}, {{0, 1}, {0, 2}}};
};

TEST_F(MapNodeClaimTest, AClaimTakesTheItemsRestoresTheNodeAndOpensItsFollowUps) {
    CountedBoard board;
    board.counts = {{kBall, 3}, {kBone, 1}};
    const MapNodeClaimed claimed = Claims().Claim(first, board);
    EXPECT_EQ(claimed.outcome, MapNodeClaimOutcome::Claimed);
    EXPECT_EQ(claimed.experience, 2 * 3 + 5);
    EXPECT_EQ(board.counts, (std::map<int, int>{{kBall, 1}, {kBone, 0}}));
    EXPECT_TRUE(Node(0, 0).MapAreaNodeCompleted);
    EXPECT_FALSE(Node(0, 0).MapAreaNodeActive);
    EXPECT_EQ(claimed.openedNodes, (std::vector<MapAreaNodeSettings>{{0, 1}, {0, 2}}));
    EXPECT_TRUE(Node(0, 1).MapAreaNodeActive);
    EXPECT_TRUE(Node(0, 2).MapAreaNodeActive);
    EXPECT_EQ(claimed.openedBuildings, std::vector<int>{0});
    EXPECT_TRUE(claimed.openedAreas.empty()) << "area 0 was open already";
    EXPECT_FALSE(claimed.areaRestored);
    EXPECT_EQ(events, std::vector<std::string>{"MapArea0Node0"});
    EXPECT_EQ(Area(0).UnlockedMapAreaNodes, (std::vector<int>{0, 1, 2}));
}

TEST_F(MapNodeClaimTest, AClaimTakesNothingUnlessTheNodeIsOpenAndTheBoardHoldsEveryCopy) {
    CountedBoard board;
    board.counts = {{kBall, 1}, {kBone, 1}};  // the ball is asked for twice: one is short
    EXPECT_EQ(Claims().Claim(first, board).outcome, MapNodeClaimOutcome::ItemsMissing);
    EXPECT_EQ(board.counts, (std::map<int, int>{{kBall, 1}, {kBone, 1}}));
    EXPECT_FALSE(Node(0, 0).MapAreaNodeCompleted);

    board.counts[kBall] = 2;
    ASSERT_EQ(Claims().Claim(first, board).outcome, MapNodeClaimOutcome::Claimed);
    board.counts = {{kBall, 2}, {kBone, 1}};
    const MapNodeClaimed again = Claims().Claim(first, board);
    EXPECT_EQ(again.outcome, MapNodeClaimOutcome::NotOpen) << "a second claim takes nothing";
    EXPECT_EQ(board.counts, (std::map<int, int>{{kBall, 2}, {kBone, 1}}));
    const MapNodeRule shut{{0, 1 + 5}, {}, {}};
    EXPECT_EQ(Claims().Claim(shut, board).outcome, MapNodeClaimOutcome::NotOpen);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(MapNodeClaimTest, TheAreasLastNodeRestoresTheAreaAndOpensTheNextArea) {
    CountedBoard board;
    Claims().Restore({{0, 0}, {}, {{0, 1}, {0, 2}}});
    Claims().Restore({{0, 1}, {}, {}});
    const MapNodeClaimed last = Claims().Claim({{0, 2}, {}, {{1, 0}, {0, 1}}}, board);
    EXPECT_TRUE(last.areaRestored);
    EXPECT_TRUE(Area(0).MapAreaCompleted);
    EXPECT_EQ(last.openedAreas, std::vector<int>{1});
    EXPECT_TRUE(Area(1).MapUnlocked);
    EXPECT_EQ(last.openedNodes, (std::vector<MapAreaNodeSettings>{{1, 0}}))
        << "a restored follow-up stays restored";
    EXPECT_TRUE(Node(1, 0).MapAreaNodeActive);
    EXPECT_TRUE(Node(0, 1).MapAreaNodeCompleted);
}

TEST_F(MapNodeClaimTest, OpeningIsOnceAndAnUnknownNodeStaysShut) {
    MapNodeClaimed opened;
    EXPECT_TRUE(Claims().Open({0, 1}, opened));
    EXPECT_FALSE(Claims().Open({0, 1}, opened));
    EXPECT_FALSE(Claims().Open({0, 9}, opened));
    EXPECT_FALSE(Claims().Open({4, 0}, opened));
    EXPECT_EQ(opened.openedNodes, (std::vector<MapAreaNodeSettings>{{0, 1}}));
    EXPECT_EQ(Area(0).UnlockedMapAreaNodes, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace wagtide
