#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/core/Log.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

class ReadyToSpawnTest : public BoardFixture {};

TEST_F(ReadyToSpawnTest, EmptyQueueHidesTheButton) {
    LoadBoard({Slot(0, kBone0)});
    EXPECT_FALSE(readyToSpawnView->readyToSpawnButtonShown);
    readyToSpawn->AddReadyToSpawnItemToGrid();
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_EQ(readyToSpawnView->fullAnimationsPlayed, 0);
}

TEST_F(ReadyToSpawnTest, RewardsWaitFirstInFirstOutWhileTheBoardIsFull) {
    LoadBoard({Slot(0, kBone0), Slot(1, kBone1)});
    for (int id : {kCoins0, kBone3, kGemStone}) {
        EXPECT_TRUE(readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, id, Lock::Cobweb)));
    }
    EXPECT_TRUE(readyToSpawnView->readyToSpawnButtonShown);
    EXPECT_EQ(readyToSpawnView->shownItemImage, "item_" + std::to_string(kCoins0));
    readyToSpawn->AddReadyToSpawnItemToGrid();
    readyToSpawn->AddReadyToSpawnItemToGrid();
    EXPECT_EQ(readyToSpawnView->fullAnimationsPlayed, 2);
    EXPECT_EQ(Queue().size(), 3u);

    grid->DisableMergeItem(ItemOn(0));
    readyToSpawn->AddReadyToSpawnItemToGrid();
    EXPECT_EQ(ItemIdOn(0), kCoins0);
    EXPECT_EQ(Record(ItemOn(0)).ItemLockStatus, Lock::Cobweb)
        << "the queued record is placed whole";
    ASSERT_EQ(Queue().size(), 2u);
    EXPECT_EQ(readyToSpawnView->shownItemImage, "item_" + std::to_string(kBone3));
    ExpectBoardConsistent();
}

TEST_F(ReadyToSpawnTest, QueuedItemsSurviveARestartInOrder) {
    LoadBoard({Slot(0, kBone0)});
    for (int id : {kBone2, kCoins1, kShell0}) readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, id));
    ASSERT_TRUE(saveManager->SaveJsonPlayerData());
    JsonPlayerDataManager reloaded(*files, *clock, random);
    const auto& queue = *reloaded.GetJsonPlayerData().PlayerReadyToSpawnMergeItemList;
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].ItemId, kBone2);
    EXPECT_EQ(queue[1].ItemId, kCoins1);
    EXPECT_EQ(queue[2].ItemId, kShell0);
}

TEST_F(ReadyToSpawnTest, UnknownQueuedItemsAreDroppedWhenTheQueueLoadsAndTheButtonWorks) {
    // Saved with content that had more items than the catalogue has now.
    const int unknown = static_cast<int>(gameData.mergeItems.MergeItemsData.size());
    for (int id : {unknown + 5, kBone2, -1, unknown}) saveManager->AddReadyToSpawnItem(Slot(0, id));
    engine::LogCapture log;
    LoadBoard({Slot(0, kBone0), Slot(1, kBone1, Lock::Unlocked, true)});
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].ItemId, kBone2);
    EXPECT_EQ(log.Count("ready-to-spawn entry 3 holds unknown merge item " +
                        std::to_string(unknown) + ", dropped"),
              1);
    EXPECT_EQ(log.Count("ready-to-spawn entry 2 holds unknown merge item -1, dropped"), 1);
    EXPECT_EQ(log.Count("ready-to-spawn entry 0 holds unknown merge item " +
                        std::to_string(unknown + 5) + ", dropped"),
              1);
    EXPECT_EQ(readyToSpawnView->shownItemImage, "item_" + std::to_string(kBone2));
    readyToSpawn->AddReadyToSpawnItemToGrid();
    EXPECT_EQ(ActiveCount(), 2);
    EXPECT_TRUE(Queue().empty());
    ExpectBoardConsistent();
}

}  // namespace
}  // namespace wagtide::testing
