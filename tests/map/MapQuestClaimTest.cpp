// Handing items in to a node of the built-in map: the details panel, the claim and its guards,
// the experience, the save written before the animation, and a reload in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapNodeDetailsPanelManager.h"
#include "game/map/MapQuestCompletionChecker.h"
#include "game/map/MapQuestItems.h"
#include "game/map/MapScreenNames.h"
#include "game/map/TaskMapQuestManager.h"
#include "game/map/TaskSectionMapManager.h"
#include "game/map/TasksManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/PlayerDataMergeItem.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"
#include "map/MapSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MapScreenNames;

// What the built-in area 0 asks for.
constexpr int kTennisBall = 11;                // node 0: two
constexpr int kRopeTug = 12, kBiscuit = 30;    // node 1: two and one
constexpr int kFlyingDisc = 13, kCarrot = 31;  // node 2: one and two

class MapQuestClaimTest : public MapSceneFixture {
  protected:
    void StartWithTennisBalls(int copies) {
        StartWith([copies](JsonPlayerData& save) {
            Clear(save, kTennisBall);
            for (int i = 0; i < copies; ++i) Put(save, 44 + i, kTennisBall);
        });
    }
    void OpenNode(int area, int node) {
        engine::SceneObject* marker = MarkerOf(area, node);
        ASSERT_NE(marker, nullptr);
        host->Tap(*marker);
        host->RunFor(0.6);
    }
    // Panel 45 is emptied and a tennis ball lands in the first free panel, as a reward would.
    void ABallArrivesInAFreedPanel() {
        Grid().DisableMergeItem(Grid().ItemOnPanel(45));
        PlayerDataMergeItem ball;
        ball.ItemId = kTennisBall;
        ball.ItemLockStatus = ItemLockStatus::Unlocked;
        ball.TimeUnlocked = true;
        ASSERT_TRUE(Grid().AddMergeItemToGridRandomPositionLinear(ball, false, {0, 0}));
    }
    std::string Text(const char* name) const {
        return Find(name).GetComponentInChildren<engine::Label>()->Text();
    }
    const PlayerMapAreaNode& Node(const JsonPlayerData& save, int area, int node) const {
        return (*(*save.PlayerMapAreas)[area].MapAreaNodes)[node];
    }
};

TEST_F(MapQuestClaimTest, AClaimTakesTheItemsWritesTheSaveFirstThenRestoresTheSpot) {
    StartWithTennisBalls(3);
    OpenMap();
    OpenNode(0, 0);
    ASSERT_TRUE(Shown(Names::kDetailsPanel));
    EXPECT_TRUE(Shown(Names::kDetailsClaimButton));
    EXPECT_FALSE(Shown(Names::kDetailsPlayButton));
    EXPECT_EQ(Text(Names::kDetailsDescription), "Pull the weeds and plant a flower bed");
    // Two tennis balls at level 1: twice the table's entry for level 1.
    const int experience = 2 * Game().gameData->map.MapExperienceRewardPerBranchIdLevel[1];
    EXPECT_EQ(Text(Names::kDetailsExperienceValue), std::to_string(experience));
    const int experienceBefore = Save().PlayerCurrentExperience;
    const int levelBefore = Save().PlayerCurrentLevel;

    host->Tap(Find(Names::kDetailsClaimButton));
    // On disk before the animation has run: the node complete, the two balls gone.
    const JsonPlayerData disk = SaveOnDisk();
    EXPECT_TRUE(Node(disk, 0, 0).MapAreaNodeCompleted);
    EXPECT_EQ(OnBoard(kTennisBall), 1);
    int ballsOnDisk = 0;
    for (const auto& item : *disk.PlayerMergeItems)
        ballsOnDisk += !item.Disabled && item.ItemId == kTennisBall ? 1 : 0;
    EXPECT_EQ(ballsOnDisk, 1);
    EXPECT_TRUE(Shown("Weeds"));

    host->RunFor(2.0);
    EXPECT_TRUE(Shown("FlowerBed"));
    EXPECT_FALSE(Shown("Weeds"));
    EXPECT_FALSE(Shown(Names::kDetailsPanel));
    EXPECT_TRUE(Node(Save(), 0, 1).MapAreaNodeActive);
    EXPECT_TRUE(Node(Save(), 0, 2).MapAreaNodeActive);
    if (Save().PlayerCurrentLevel == levelBefore) {
        EXPECT_EQ(Save().PlayerCurrentExperience, experienceBefore + experience);
    }
}

TEST_F(MapQuestClaimTest, WithoutTheItemsThePanelOffersPlayAndAClaimTakesNothing) {
    StartWithTennisBalls(1);
    OpenMap();
    OpenNode(0, 0);
    EXPECT_FALSE(Shown(Names::kDetailsClaimButton));
    EXPECT_TRUE(Shown(Names::kDetailsPlayButton));
    Map().CompleteMergeQuestAttempt();
    host->RunFor(1.5);
    EXPECT_EQ(OnBoard(kTennisBall), 1);
    EXPECT_TRUE(Node(Save(), 0, 0).MapAreaNodeActive);
    EXPECT_FALSE(Node(Save(), 0, 0).MapAreaNodeCompleted);
    // The play button leads back to the board.
    host->Tap(Find(Names::kDetailsPlayButton));
    host->RunFor(0.5);
    EXPECT_TRUE(Shown("BoardArea"));
}

// As written a second tap on claim (or a panel left open) removed another set of items.
TEST_F(MapQuestClaimTest, ASecondClaimOrAStalePanelTakesNothing) {
    StartWithTennisBalls(4);
    OpenMap();
    OpenNode(0, 0);
    Map().CompleteMergeQuestAttempt();
    Map().CompleteMergeQuestAttempt();
    host->RunFor(2.0);
    EXPECT_EQ(OnBoard(kTennisBall), 2);
    // The panel's node is stale now, whatever the board holds.
    Map().mapAreaNodeManagerOpenedForDetailsPanel = Map().GetMapArea(0)->GetMapAreaNode(0);
    Map().CompleteMergeQuestAttempt();
    EXPECT_EQ(OnBoard(kTennisBall), 2);
    EXPECT_FALSE(Node(Save(), 0, 1).MapAreaNodeCompleted);
}

TEST_F(MapQuestClaimTest, TheClaimChecksTheBoardAgain) {
    StartWithTennisBalls(2);
    OpenMap();
    OpenNode(0, 0);
    ASSERT_TRUE(Shown(Names::kDetailsClaimButton));
    // A ball leaves the board while the panel is open.
    Grid().DisableMergeItemById(kTennisBall, 1, ItemLockStatus::Unlocked);
    Map().CompleteMergeQuestAttempt();
    host->RunFor(0.5);
    EXPECT_EQ(OnBoard(kTennisBall), 1);
    EXPECT_FALSE(Node(Save(), 0, 0).MapAreaNodeCompleted);
    EXPECT_TRUE(Shown(Names::kDetailsPlayButton));
}

// As written the experience granted at the end of the animation was read from whichever
// details panel had been opened last.
TEST_F(MapQuestClaimTest, TheExperienceIsTheClaimedNodesEvenWhenAnotherPanelOpensMeanwhile) {
    StartWith([](JsonPlayerData& save) {
        CompleteNodes(save, 0, 1);
        Activate(save, 0, 1);
        Activate(save, 0, 2);
        for (int id : {kRopeTug, kBiscuit, kFlyingDisc, kCarrot}) Clear(save, id);
        Put(save, 44, kRopeTug);
        Put(save, 45, kRopeTug);
        Put(save, 46, kBiscuit);
    });
    const GameData& data = *Game().gameData;
    const int first =
        NodeExperience(Map().GetMapArea(0)->GetMapAreaNode(1)->mergeItemsRequired, data);
    const int second =
        NodeExperience(Map().GetMapArea(0)->GetMapAreaNode(2)->mergeItemsRequired, data);
    ASSERT_NE(first, second);
    const int before = Save().PlayerCurrentExperience;
    const int level = Save().PlayerCurrentLevel;
    OpenMap();
    OpenNode(0, 1);
    host->Tap(Find(Names::kDetailsClaimButton));
    Map().LoadMapAreaNodeDetailsPanel(Map().GetMapArea(0)->GetMapAreaNode(2));
    EXPECT_EQ(Map().totalXp, second);
    host->RunFor(2.0);
    ASSERT_EQ(Save().PlayerCurrentLevel, level);
    EXPECT_EQ(Save().PlayerCurrentExperience, before + first);
}

TEST_F(MapQuestClaimTest, AReloadDuringTheAnimationFinishesTheNodeAtTheNextStart) {
    StartWithTennisBalls(2);
    OpenMap();
    OpenNode(0, 0);
    host->Tap(Find(Names::kDetailsClaimButton));
    Relaunch();
    EXPECT_TRUE(Node(Save(), 0, 0).MapAreaNodeCompleted);
    EXPECT_TRUE(Node(Save(), 0, 1).MapAreaNodeActive);
    EXPECT_TRUE(Node(Save(), 0, 2).MapAreaNodeActive);
    EXPECT_EQ(OnBoard(kTennisBall), 0);
    OpenMap();
    EXPECT_TRUE(Shown("FlowerBed"));
    EXPECT_NE(MarkerOf(0, 1), nullptr);
}

// A map manager that survived a reload would hold references into the destroyed scene.
TEST_F(MapQuestClaimTest, EachStartHasExactlyOneMapWithItsAreas) {
    StartWithTennisBalls(0);
    Relaunch();
    Relaunch();
    EXPECT_EQ(CountTagged(MapManager::kTag), 1);
    const std::size_t areas = Game().gameData->map.MapArea.size();
    EXPECT_EQ(CountTagged("MapAreaManager"), static_cast<int>(areas));
    EXPECT_EQ(Map().GetMapAreas().size(), areas);
}

bool GreenCheck(MergeGridManager& grid, int panelId) {
    MergeItemManager* item = grid.ItemOnPanel(panelId);
    return item && item->mergeItemViewManager &&
           item->mergeItemViewManager->questItemGreenCheckMark &&
           item->mergeItemViewManager->questItemGreenCheckMark->ActiveSelf();
}

TEST_F(MapQuestClaimTest, TheBoardMarksWhatNodesWantAndTheBadgesShowWhenANodeIsReady) {
    StartWithTennisBalls(1);
    MapQuestCompletionChecker& checker = *Map().mapQuestCompletionChecker;
    // One of two: the copy is marked, nothing is ready.
    EXPECT_TRUE(GreenCheck(Grid(), 44));
    EXPECT_FALSE(checker.taskPanelCheckMarkMergeGrid->ActiveSelf());
    EXPECT_FALSE(checker.taskPanelCheckMarkMergeMap->ActiveSelf());
    EXPECT_FALSE(Find(Names::kNodeMarkerReady).ActiveSelf());
    // A second copy arrives in a freed panel: both badges and the marker's badge.
    ABallArrivesInAFreedPanel();
    EXPECT_TRUE(checker.taskPanelCheckMarkMergeGrid->ActiveSelf());
    EXPECT_TRUE(checker.taskPanelCheckMarkMergeMap->ActiveSelf());
    EXPECT_TRUE(Find(Names::kNodeMarkerReady).ActiveSelf());
    // Below the map's level nothing is marked.
    Save().PlayerCurrentLevel = 0;
    checker.checkMarkActiveMergeItemManagers.clear();
    Grid().ItemOnPanel(44)->SetQuestItemGreenCheckMark(false);
    checker.CheckMapQuestCompletion();
    EXPECT_FALSE(GreenCheck(Grid(), 44));
}

// The node's panel and its task row say how many of each item the board holds: one slot for
// the two tennis balls node 0 asks for, reading "1 / 2", then "2 / 2" once a second arrives.
TEST_F(MapQuestClaimTest, TheNodesPanelAndItsTaskRowCountWhatTheBoardHoldsOfEachItem) {
    StartWithTennisBalls(1);
    OpenMap();
    OpenNode(0, 0);
    ASSERT_TRUE(Shown(Names::kDetailsPanel));
    MapNodeDetailsPanelManager& panel = *Map().GetMapAreaNodeDetailsPanel();
    const auto counted = [](const MapQuestItemSlotView& slot) -> std::string {
        if (!slot.root->ActiveSelf() || !slot.count->Object().Parent()->ActiveSelf()) return "";
        return slot.count->Text();
    };
    EXPECT_EQ(counted(panel.mergeItemsRequiredQuestItems[0]), "1 / 2");
    EXPECT_FALSE(panel.mergeItemsRequiredQuestItems[1].root->ActiveSelf()) << "one slot per item";
    host->Tap(Find("Close"));
    host->RunFor(0.5);
    host->Tap(Find(Names::kBoardButton));
    host->RunFor(0.3);

    ABallArrivesInAFreedPanel();
    ASSERT_EQ(OnBoard(kTennisBall), 2);
    OpenMap();
    OpenNode(0, 0);
    EXPECT_EQ(counted(panel.mergeItemsRequiredQuestItems[0]), "2 / 2");
    host->Tap(Find("Close"));
    host->RunFor(0.5);
    host->Tap(Find(Names::kMapTasksButton));
    host->RunFor(0.5);
    TasksManager& tasks = *Graph().mapTasksManager;
    ASSERT_TRUE(tasks.PanelShown());
    EXPECT_EQ(counted(tasks.taskSections[0]->mapSectionQuests[0]->questItemViewManagers[0]),
              "2 / 2");
}

// Between the dock's buttons the map names the area being restored and how far it is, and
// follows a claim; once the area is restored the next open one takes its place.
TEST_F(MapQuestClaimTest, TheDockNamesTheAreaBeingRestoredAndHowFarItIs) {
    StartWithTennisBalls(2);
    OpenMap();
    ASSERT_TRUE(Shown(Names::kMapDockArea));
    EXPECT_EQ(Find(Names::kMapDockArea).FindChild("Title")->GetComponent<engine::Label>()->Text(),
              "Overgrown Backyard");
    EXPECT_EQ(Text(Names::kMapDockProgress), "0%");
    OpenNode(0, 0);
    host->Tap(Find(Names::kDetailsClaimButton));
    host->RunFor(2.0);
    EXPECT_EQ(Text(Names::kMapDockProgress), "20%");

    StartWith([](JsonPlayerData& save) {
        CompleteNodes(save, 0, static_cast<int>((*save.PlayerMapAreas)[0].MapAreaNodes->size()));
        (*save.PlayerMapAreas)[0].MapAreaCompleted = true;
        Activate(save, 1, 0);
    });
    OpenMap();
    EXPECT_EQ(
        Find(Names::kMapDockArea).FindChild("Title")->GetComponent<engine::Label>()->Text(),
        engine::Localizer().Translate("MAP/" + Game().gameData->map.MapArea.at(1).MapAreaTitle));
    EXPECT_EQ(Text(Names::kMapDockProgress), "0%");
}

// The claim is seen: the tennis ball's picture flies from the panel's slot into the node's spot
// on the map and goes back to the pool when it lands.
TEST_F(MapQuestClaimTest, AClaimFliesTheItemsPictureFromThePanelIntoTheNodesSpot) {
    StartWithTennisBalls(2);
    OpenMap();
    OpenNode(0, 0);
    MapNodeDetailsPanelManager& panel = *Map().GetMapAreaNodeDetailsPanel();
    const engine::Vec2 slot = panel.mergeItemsRequiredQuestItems[0].root->WorldCenter();
    MapAreaNodeManager& node = *Map().GetMapArea(0)->GetMapAreaNode(0);
    const engine::Vec2 spot = engine::RootToScreen(node.Object(), node.MapPosition());
    host->Tap(Find(Names::kDetailsClaimButton));
    const engine::SceneObject* flying = nullptr;
    for (const AnimationOption& option : Graph().mergeItemAnimationManager->animationOptions) {
        if (option.InUse &&
            option.image->Picture() == Game().gameData->mergeItemImages[kTennisBall])
            flying = &option.image->Object();
    }
    ASSERT_NE(flying, nullptr);
    const auto distance = [](engine::Vec2 a, engine::Vec2 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    EXPECT_LT(distance(flying->Position(), slot), 60.0f);
    host->RunFor(MergeItemAnimationManager::kHandInSeconds - 0.05);
    EXPECT_LT(distance(flying->Position(), spot), 60.0f);
    host->RunFor(0.2);
    EXPECT_FALSE(flying->ActiveSelf());
}

// Centred on, every marker of the first area can be tapped: none stays under the map's round
// buttons or the top bar, even at the map's edges.
TEST_F(MapQuestClaimTest, EveryMarkerCanBeBroughtClearOfTheHud) {
    StartWith([](JsonPlayerData& save) {
        const auto count = (*save.PlayerMapAreas)[0].MapAreaNodes->size();
        for (std::size_t node = 0; node < count; ++node) Activate(save, 0, static_cast<int>(node));
    });
    OpenMap();
    const engine::Vec2 screen = engine::Screen::Size();
    const float topBar = 200 * screen.x / 1080;
    std::vector<engine::Rect> buttons;
    for (const char* name : {Names::kBoardButton, Names::kMapTasksButton})
        buttons.push_back(Find(name).WorldRect());
    MapAreaManager* area = Map().GetMapArea(0);
    ASSERT_NE(area, nullptr);
    int checked = 0;
    for (std::size_t node = 0; node < area->mapAreaNodes.size(); ++node) {
        engine::SceneObject* marker = MarkerOf(0, static_cast<int>(node));
        if (marker == nullptr) continue;
        Map().MoveCameraTo(marker->Position());
        host->RunFor(0.8);
        const engine::Vec2 at = host->ScreenPointOf(*marker);
        EXPECT_GT(at.y, topBar) << "node " << node;
        for (const engine::Rect& button : buttons) EXPECT_FALSE(button.Contains(at)) << node;
        ++checked;
    }
    EXPECT_GT(checked, 2);
}

TEST_F(MapQuestClaimTest, TheMapButtonAndTheBoardButtonSwitchScreens) {
    StartWithTennisBalls(0);
    EXPECT_TRUE(Shown("BoardArea"));
    EXPECT_FALSE(Shown(Names::kMapCanvas));
    OpenMap();
    EXPECT_FALSE(Shown("BoardArea"));
    EXPECT_TRUE(Shown(Names::kMapCanvas));
    EXPECT_TRUE(Shown("MapArea_0"));
    // The experience badge shows on both screens.
    EXPECT_TRUE(Shown("LevelBadge"));
    host->Tap(Find(Names::kBoardButton));
    host->RunFor(0.3);
    EXPECT_TRUE(Shown("BoardArea"));
    EXPECT_FALSE(Shown("MapArea_0"));
}

TEST_F(MapQuestClaimTest, ADragFromAMarkerPansTheMapAndATapOnItOpensTheNode) {
    StartWithTennisBalls(2);
    OpenMap();
    engine::SceneObject* marker = MarkerOf(0, 0);
    ASSERT_NE(marker, nullptr);
    const engine::Vec2 from = host->ScreenPointOf(*marker);
    const engine::Vec2 cameraBefore = Find("MainCamera").Position();
    host->Drag(from, {from.x + 240, from.y - 160}, 10);
    host->RunFor(0.3);
    EXPECT_FALSE(Shown(Names::kDetailsPanel));
    EXPECT_NE(Find("MainCamera").Position(), cameraBefore);
    host->Tap(*marker);
    host->RunFor(0.6);
    EXPECT_TRUE(Shown(Names::kDetailsPanel));
}

TEST_F(MapQuestClaimTest, TheMapsPicturesArePreparedWhileTheBoardShows) {
    StartWithTennisBalls(0);
    host->RunFor(2.0);
    const auto& prepared = host->Backend().PreparedPictures();
    for (const char* picture : {"map_backdrop", "map_area_0_ground", "map_weeds", "map_flower_bed",
                                "map_fog", "map_marker"}) {
        EXPECT_NE(std::find(prepared.begin(), prepared.end(), picture), prepared.end()) << picture;
    }
    EXPECT_TRUE(Shown("BoardArea"));
}

}  // namespace
}  // namespace wagtide::testing
