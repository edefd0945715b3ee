#include <gtest/gtest.h>

#include "board/BoardFixture.h"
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
    // The one loaded panel is occupied too, yet the full-board animation must stay at 0, because
    // nothing is waiting.
    readyToSpawn->AddReadyToSpawnItemToGrid();
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_EQ(readyToSpawnView->fullAnimationsPlayed, 0);
}

TEST_F(ReadyToSpawnTest, RewardsWaitFirstInFirstOutWhileTheBoardIsFull) {
    LoadBoard({Slot(0, kBone0), Slot(1, kBone1)});
    // The cobweb lock is there so that the check after placing can tell a whole record from a bare
    // id.
    for (int id : {kCoins0, kBone3, kGemStone}) {
        EXPECT_TRUE(readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, id, Lock::Cobweb)));
    }
    EXPECT_TRUE(readyToSpawnView->readyToSpawnButtonShown);
    EXPECT_EQ(readyToSpawnView->shownItemImage, "item_" + std::to_string(kCoins0));
    // Both calls meet a full board: each plays the animation once, and the three entries stay
    // queued.
    readyToSpawn->AddReadyToSpawnItemToGrid();
    readyToSpawn->AddReadyToSpawnItemToGrid();
    EXPECT_EQ(readyToSpawnView->fullAnimationsPlayed, 2);
    EXPECT_EQ(Queue().size(), 3u);

    grid->DisableMergeItem(ItemOn(0));
    // With panel 0 free, one call takes the front entry, kCoins0. The queue goes from 3 to 2, and
    // the button moves on to kBone3.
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
    // A second manager over the same files plays the part of the next start. It shares no queue in
    // memory with the first, so the order it reports must have come through the save.
    JsonPlayerDataManager reloaded(*files, *clock, random);
    const auto& queue = *reloaded.GetJsonPlayerData().PlayerReadyToSpawnMergeItemList;
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].ItemId, kBone2);
    EXPECT_EQ(queue[1].ItemId, kCoins1);
    EXPECT_EQ(queue[2].ItemId, kShell0);
}

}  // namespace
}  // namespace wagtide::testing
