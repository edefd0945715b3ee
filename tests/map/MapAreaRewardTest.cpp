// Area rewards and the tasks panel on the built-in map.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/map/MapAreaRewardClaimManager.h"
#include "game/map/MapAreaRewardClaimMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapScreenNames.h"
#include "game/map/TaskMapQuestManager.h"
#include "game/map/TaskSectionMapManager.h"
#include "game/map/TasksManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"
#include "map/MapSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MapScreenNames;

// Area 0's last node asks for a soccer ball and two red apples; its reward is the feeding bowl.
constexpr int kSoccerBall = 14, kApple = 32, kAreaZeroReward = 24, kAreaOneReward = 61;

class MapAreaRewardTest : public MapSceneFixture {
  protected:
    MapAreaRewardClaimManager& Rewards() const { return *Map().mapAreaRewardClaimManager; }
    std::vector<MapAreaRewardClaimMarkerManager*> ShownRewardMarkers() const {
        std::vector<MapAreaRewardClaimMarkerManager*> shown;
        for (auto* marker : Rewards().mapAreaRewardClaimButtons)
            if (marker->MarkerShown()) shown.push_back(marker);
        return shown;
    }
    int Queued(int itemId) const {
        int n = 0;
        for (const auto& item : *Save().PlayerReadyToSpawnMergeItemList)
            n += item.ItemId == itemId ? 1 : 0;
        return n;
    }
};

TEST_F(MapAreaRewardTest, CompletingAnAreaShowsItsRewardWhichIsClaimedOnceIntoTheQueue) {
    StartWith([](JsonPlayerData& save) {
        CompleteNodes(save, 0, 4);
        Activate(save, 0, 4);
        Clear(save, kSoccerBall);
        Clear(save, kApple);
        Put(save, 44, kSoccerBall);
        Put(save, 45, kApple);
        Put(save, 46, kApple);
    });
    EXPECT_TRUE(ShownRewardMarkers().empty());
    OpenMap();
    host->Tap(*MarkerOf(0, 4));
    host->RunFor(0.6);
    host->Tap(Find(Names::kDetailsClaimButton));
    host->RunFor(2.0);
    EXPECT_TRUE((*Save().PlayerMapAreas)[0].MapAreaCompleted);
    // The next area opened with it.
    EXPECT_TRUE((*Save().PlayerMapAreas)[1].MapUnlocked);
    ASSERT_EQ(ShownRewardMarkers().size(), 1u);
    // A level-up from the node's experience may have opened the experience panel; the next
    // area's introduction waits for it, then the player pans back to the reward.
    if (Shown("ExperiencePanel")) {
        EXPECT_FALSE(Shown(Names::kIntroductionPanel));
        host->Tap(Find("ExperiencePanelCloseButton"));
        host->RunFor(1.0);
    }
    ASSERT_TRUE(Shown(Names::kIntroductionPanel));
    host->Tap(Find(Names::kIntroductionButton));
    Map().MoveCameraTo(ShownRewardMarkers().front()->Object().Position());
    host->RunFor(0.8);
    host->Tap(ShownRewardMarkers().front()->Object());
    host->RunFor(0.6);
    ASSERT_TRUE(Rewards().PanelShown());
    const int before = Queued(kAreaZeroReward);
    host->Tap(Find(Names::kRewardClaimButton));
    host->RunFor(1.5);
    EXPECT_EQ(Queued(kAreaZeroReward), before + 1);
    EXPECT_TRUE((*Save().PlayerMapAreas)[0].MapAreaRewardClaimed);
    EXPECT_TRUE(ShownRewardMarkers().empty());
    // Once: a stale panel gives nothing more.
    Rewards().mapAreaIdSet = 0;
    Rewards().ClaimMapAreaReward();
    EXPECT_EQ(Queued(kAreaZeroReward), before + 1);
    // And not again after a restart.
    Relaunch();
    EXPECT_TRUE(ShownRewardMarkers().empty());
}

TEST_F(MapAreaRewardTest, AreasCompletedInEarlierRunsEachGetAMarkerUntilClaimed) {
    StartWith([](JsonPlayerData& save) {
        for (int area : {0, 1}) {
            CompleteNodes(save, area,
                          static_cast<int>((*save.PlayerMapAreas)[area].MapAreaNodes->size()));
            (*save.PlayerMapAreas)[area].MapAreaCompleted = true;
        }
    });
    auto shown = ShownRewardMarkers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetMapAreaId(), 0);
    EXPECT_EQ(shown[1]->GetMapAreaId(), 1);
    OpenMap();
    host->Tap(shown[0]->Object());
    host->RunFor(0.6);
    host->Tap(Find(Names::kRewardClaimButton));
    host->RunFor(1.5);
    shown = ShownRewardMarkers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetMapAreaId(), 1);
    EXPECT_EQ(Queued(kAreaOneReward), 0);
}

TEST_F(MapAreaRewardTest, TheTasksPanelGroupsActiveNodesByOpenUnfinishedArea) {
    StartWith([](JsonPlayerData& save) {
        CompleteNodes(save, 0, 1);
        Activate(save, 0, 1);
        Activate(save, 0, 2);
        Activate(save, 1, 0);
        CompleteNodes(save, 2, 4);
        (*save.PlayerMapAreas)[2].MapAreaCompleted = true;
    });
    TasksManager& tasks = *Graph().mapTasksManager;
    tasks.LoadTasksPanel();
    host->RunFor(0.5);
    ASSERT_TRUE(tasks.PanelShown());
    // Three open, unfinished areas: area 0 with two rows, area 1 with one and area 3, which the
    // finished area 2 opened, with its first node; the finished area 2 has no section.
    ASSERT_EQ(tasks.taskSections.size(), 3u);
    EXPECT_EQ(tasks.taskSections[0]->shownRows, 2);
    EXPECT_EQ(tasks.taskSections[1]->shownRows, 1);
    EXPECT_EQ(tasks.taskSections[2]->shownRows, 1);
    EXPECT_FALSE(tasks.emptyNote->ActiveSelf());
    // A row shows its node on the map with the node's details.
    tasks.taskSections[1]->mapSectionQuests[0]->LoadMap();
    host->RunFor(0.6);
    EXPECT_FALSE(tasks.PanelShown());
    EXPECT_TRUE(Shown(Names::kMapCanvas));
    EXPECT_TRUE(Shown(Names::kDetailsPanel));

    // Fewer active nodes later: the extra row hides, the section stays.
    Map().activeMapAreaNodes.erase(Map().activeMapAreaNodes.begin());
    tasks.LoadTasksPanel();
    host->RunFor(0.5);
    EXPECT_EQ(tasks.taskSections[0]->shownRows, 1);
    EXPECT_FALSE(tasks.taskSections[0]->mapSectionQuests[1]->Object().ActiveSelf());
}

}  // namespace
}  // namespace wagtide::testing
