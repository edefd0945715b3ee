// The node and area states of the map: unlocking, follow-ups, markers, the completion chain,
// area completion and the percentage, and what a restart finds after a completion cut short.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapManager.h"
#include "map/MapFixture.h"

namespace wagtide::testing {
namespace {

using MapAreaStateTest = MapFixture;

struct Flags {
    bool active, unlocked, completed;
};

Flags Of(const PlayerMapAreaNode& node) {
    return {node.MapAreaNodeActive, node.MapAreaNodeUnlocked, node.MapAreaNodeCompleted};
}

#define EXPECT_FLAGS(node, a, u, c)               \
    do {                                          \
        const Flags f = Of(node);                 \
        EXPECT_EQ(f.active, a) << "active";       \
        EXPECT_EQ(f.unlocked, u) << "unlocked";   \
        EXPECT_EQ(f.completed, c) << "completed"; \
    } while (false)

TEST_F(MapAreaStateTest, ANewGameOpensTheFirstNodeOfTheFirstAreaAndIntroducesTheArea) {
    LoadMap({LineArea(0, 3), LineArea(1, 2)});
    EXPECT_FLAGS(SavedNode(0, 0), true, true, false);
    EXPECT_FLAGS(SavedNode(0, 1), false, false, false);
    EXPECT_FLAGS(SavedNode(1, 0), false, false, false);
    EXPECT_TRUE(SavedArea(0).MapUnlocked);
    EXPECT_FALSE(SavedArea(1).MapUnlocked);
    ASSERT_EQ(map->activeMapAreaNodes.size(), 1u);
    EXPECT_EQ(ShownMarkers(), 1);
    // The area's introduction is "MAP/" + its description.
    EXPECT_EQ(introductionText,
              "The backyard has run wild! Pull the weeds, fix the fence and give "
              "your puppy a place to play.");
    // The neglected look is on, the restored look off.
    EXPECT_TRUE(Shown("Dirty0_0"));
    EXPECT_FALSE(Shown("Clean0_0"));
    map->MapAreaIntroductionRead();
    EXPECT_TRUE(SavedArea(0).MapIntroductionRead);
}

TEST_F(MapAreaStateTest, UnlockingANodeTwiceChangesNothing) {
    LoadMap({LineArea(0, 3)});
    const auto before = SavedArea(0);
    map->UnlockMapAreaNode({0, 0});
    EXPECT_EQ(SavedArea(0), before);
    EXPECT_EQ(map->activeMapAreaNodes.size(), 1u);
    EXPECT_EQ(ShownMarkers(), 1);
}

TEST_F(MapAreaStateTest, CompletingANodeRestoresItsLookAndOpensItsFollowUpsOnce) {
    MapAreaContent area = LineArea(0, 4);
    // Nodes 1 and 2 both lead to node 3.
    area.nodes[0].nextNodesToUnlock = {{0, 1}, {0, 2}};
    area.nodes[1].nextNodesToUnlock = {{0, 3}};
    area.nodes[2].nextNodesToUnlock = {{0, 3}};
    LoadMap({area});
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 0));
    // The save holds the whole claim at once; the map shows the follow-ups when the
    // animation ends.
    EXPECT_FLAGS(SavedNode(0, 0), false, true, true);
    EXPECT_FLAGS(SavedNode(0, 1), true, true, false);
    EXPECT_TRUE(map->activeMapAreaNodes.empty());
    host->RunFor(1.0);
    EXPECT_TRUE(Shown("Clean0_0"));
    EXPECT_FALSE(Shown("Dirty0_0"));
    EXPECT_FLAGS(SavedNode(0, 1), true, true, false);
    EXPECT_FLAGS(SavedNode(0, 2), true, true, false);
    EXPECT_EQ(map->activeMapAreaNodes.size(), 2u);

    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 1));
    host->RunFor(1.0);
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 2));
    host->RunFor(1.0);
    EXPECT_FLAGS(SavedNode(0, 3), true, true, false);
    ASSERT_EQ(map->activeMapAreaNodes.size(), 1u);
    EXPECT_EQ(map->activeMapAreaNodes[0], &Node(0, 3));
    // A marker freed by a completed node is reused: never more than two were made.
    EXPECT_EQ(map->mapAreaNodeMarkers.size(), 2u);
    EXPECT_EQ(ShownMarkers(), 1);
}

TEST_F(MapAreaStateTest, TheLastNodeCompletesTheAreaOnceWritesTheSaveAndOpensTheNextArea) {
    MapAreaContent first = LineArea(0, 2);
    first.nodes[1].nextNodesToUnlock = {{1, 0}};
    LoadMap({first, LineArea(1, 2)});
    map->MapAreaIntroductionRead();
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 0));
    host->RunFor(1.0);
    EXPECT_FALSE(SavedArea(0).MapAreaCompleted);
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 1));
    host->RunFor(1.0);
    EXPECT_TRUE(SavedArea(0).MapAreaCompleted);
    EXPECT_TRUE(SaveOnDisk().PlayerMapAreas->at(0).MapAreaCompleted);
    EXPECT_EQ(Area(0).totalNodesInMapAreaCompleted, 2);
    // The next area opens and introduces itself.
    EXPECT_TRUE(SavedArea(1).MapUnlocked);
    EXPECT_FLAGS(SavedNode(1, 0), true, true, false);
    EXPECT_EQ(introductionText.empty(), false);
    EXPECT_EQ(map->mapAreaIntroductionIdSet, 1);
}

TEST_F(MapAreaStateTest, TwoFinalAnimationsCompleteTheNodeOnce) {
    MapAreaContent area = LineArea(0, 3);
    MapNodeAnimationContent fade;
    fade.objectToAnimate = "Dirty0_0";
    fade.animationMoveType = MapNodeAnimationMoveType::Fade;
    fade.endState = false;
    fade.animationDuration = 0.5f;
    fade.finalAnimation = true;
    area.nodes[0].objectsToAnimate.push_back(fade);
    LoadMap({area});
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 0));
    host->RunFor(1.5);
    EXPECT_EQ(Area(0).totalNodesInMapAreaCompleted, 1);
    EXPECT_EQ(map->activeMapAreaNodes.size(), 1u);
}

// As written, a node with nothing to animate never ran its completion chain: its follow-ups
// stayed dormant for good and the map was stuck.
TEST_F(MapAreaStateTest, ANodeWithNothingToAnimateCompletesAtOnce) {
    MapAreaContent area = LineArea(0, 2);
    area.nodes[0].objectsToAnimate.clear();
    LoadMap({area});
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 0));
    EXPECT_TRUE(Node(0, 0).completed);
    EXPECT_TRUE(Shown("Clean0_0"));
    EXPECT_FLAGS(SavedNode(0, 1), true, true, false);
}

// A kill or a reload during a completion animation leaves the node complete in the save and
// its follow-ups dormant; the next start opens them and completes the area.
TEST_F(MapAreaStateTest, ARestartAfterACompletionCutShortOpensTheFollowUpsAndCompletesTheArea) {
    const std::vector<MapAreaContent> areas = {LineArea(0, 2), LineArea(1, 1)};
    LoadMap(areas);
    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 0));  // the save is written at once
    Restart(areas);
    EXPECT_FLAGS(SavedNode(0, 0), false, true, true);
    EXPECT_FLAGS(SavedNode(0, 1), true, true, false);
    EXPECT_TRUE(Shown("Clean0_0"));
    EXPECT_EQ(map->activeMapAreaNodes.size(), 1u);

    map->PlayMapAreaNodeAnimationAndCompleteIt(&Node(0, 1));
    Restart(areas);
    EXPECT_TRUE(SavedArea(0).MapAreaCompleted);
    // A completed area keeps its restored look.
    EXPECT_TRUE(Shown("Clean0_1"));
    EXPECT_FALSE(Shown("Dirty0_1"));
}

TEST_F(MapAreaStateTest, TheSaveFollowsTheAreasNodeCount) {
    LoadMap({LineArea(0, 3)});
    Restart({LineArea(0, 5)});
    EXPECT_EQ(SavedArea(0).MapAreaNodes->size(), 5u);
    Restart({LineArea(0, 2)});
    EXPECT_EQ(SavedArea(0).MapAreaNodes->size(), 2u);
    EXPECT_FLAGS(SavedNode(0, 0), true, true, false);
}

TEST_F(MapAreaStateTest, PercentagesRoundHalfToEven) {
    LoadMap({LineArea(0, 8)});
    struct Case {
        int completed, percent;
    };
    for (const Case c :
         {Case{0, 0}, {1, 12}, {2, 25}, {3, 38}, {4, 50}, {5, 62}, {7, 88}, {8, 100}}) {
        Area(0).totalNodesInMapAreaCompleted = c.completed;
        EXPECT_EQ(Area(0).GetPercentageCompleted(), c.percent) << c.completed << " of 8";
    }
}

}  // namespace
}  // namespace wagtide::testing
