#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/core/Log.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

class PlacementTest : public BoardFixture {};

TEST_F(PlacementTest, LoadingPlacesActiveSlotsAndPoolsFreeOnes) {
    LoadBoard({Slot(0, kBone0), Slot(5, kBone0, Lock::Locked), Slot(9, kBone1, Lock::Cobweb),
               Slot(3, kBone2, Lock::Unlocked, true), Slot(11, kBasket0),
               Slot(0, kBone3, Lock::Unlocked, true)});
    ExpectBoardConsistent();
    EXPECT_EQ(grid->mergeItemsInField.size(), static_cast<size_t>(kCount));
    EXPECT_EQ(grid->mergeItemsInField[kBone0].unlockedMergeItemsInField.size(), 1u);
    EXPECT_EQ(grid->mergeItemsInField[kBone0].lockedMergeItemsInField.size(), 1u);
    EXPECT_EQ(grid->mergeItemsInField[kBone1].cobwebMergeItemsInField.size(), 1u);
    EXPECT_EQ(grid->inactivePlayerDataMergeItems, (std::vector<int>{3, 5}));
    // Only unlocked items count as obtained; a generator shows its energy icon.
    const auto& obtained = *Save().PlayerMergeItemsIdObtained;
    EXPECT_TRUE(obtained[kBone0]);
    EXPECT_FALSE(obtained.size() > kBone1 && obtained[kBone1]);
    EXPECT_TRUE(ItemOn(11)->mergeItemViewManager->energyIconShown);
    // Loading raises no highlight events.
    EXPECT_TRUE(highlights.possibilities.empty());
}

TEST_F(PlacementTest, NewItemsTakeTheFirstEmptyPanelAndTheSlotFreedLast) {
    LoadBoard(
        {Slot(0, kBone0), Slot(1, kBone1), Slot(2, kBone2), Slot(0, kBone0, Lock::Unlocked, true)});
    MergeItemManager* a = ItemOn(1);
    const int slotOfA = a->playerDataMergeItemIndex;
    grid->DisableMergeItem(a);
    ExpectBoardConsistent();
    EXPECT_TRUE(Record(a).Disabled);
    EXPECT_EQ(Record(a).ItemId, kBone1) << "a freed slot keeps its last values";

    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kCoins0), false, {}));
    ExpectBoardConsistent();
    EXPECT_EQ(ItemOn(1), a) << "the object removed last is used first";
    EXPECT_EQ(a->playerDataMergeItemIndex, slotOfA);
    EXPECT_EQ(Record(a).ItemId, kCoins0);
    EXPECT_EQ(Record(a).PanelId, 1);

    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(40, kBone4), false, {}));
    EXPECT_EQ(ItemIdOn(3), kBone4) << "the record's own panel does not matter";
    EXPECT_EQ(ItemOn(3)->playerDataMergeItemIndex, 3);
    EXPECT_GE(sounds.spawns, 2);
    EXPECT_GE(tasks.checks, 3);
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, FullBoardRefusesPlacementUntilAnItemLeaves) {
    std::vector<PlayerDataMergeItem> slots;
    for (int panel = 0; panel < 63; ++panel) slots.push_back(Slot(panel, kBone0 + panel % 4));
    LoadBoard(slots);
    EXPECT_TRUE(grid->inactiveMergeItems.empty());
    EXPECT_FALSE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone4), true, {}));
    ExpectBoardConsistent();

    grid->DisableMergeItem(ItemOn(30));
    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone4), true, {}));
    EXPECT_EQ(ItemIdOn(30), kBone4);
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, EveryPanelTakenLogsNoEmptySlot) {
    // More slots than panels: a free slot remains while no panel is empty.
    std::vector<PlayerDataMergeItem> slots;
    for (int panel = 0; panel < 63; ++panel) slots.push_back(Slot(panel, kBone0));
    slots.push_back(Slot(0, kBone0, Lock::Unlocked, true));
    LoadBoard(slots);
    engine::LogCapture log;
    EXPECT_FALSE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone4), false, {}));
    EXPECT_TRUE(log.Contains("no empty slot"));
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, SpecificPanelSendsTheOccupantToTheQueue) {
    LoadBoard({Slot(4, kBone2, Lock::Cobweb), Slot(0, kBone0, Lock::Unlocked, true)});
    ASSERT_TRUE(grid->AddMergeItemToGridOnSpecificPanelId(4, Slot(17, kBone3), false, {}));
    EXPECT_EQ(ItemIdOn(4), kBone3);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].ItemId, kBone2);
    EXPECT_EQ(Queue()[0].ItemLockStatus, Lock::Cobweb);
    EXPECT_TRUE(readyToSpawnView->readyToSpawnButtonShown);
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, SpecificPanelWithoutAFreeObjectQueuesTheRecord) {
    LoadBoard({Slot(0, kBone0), Slot(1, kBone1)});
    EXPECT_FALSE(grid->AddMergeItemToGridOnSpecificPanelId(20, Slot(0, kBone4), false, {}));
    ExpectBoardConsistent();
    EXPECT_FALSE(panels[20]->ContainsMergeItem());
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].ItemId, kBone4);
}

TEST_F(PlacementTest, RemovingAFreeObjectAgainChangesNothing) {
    LoadBoard({Slot(0, kBone0), Slot(1, kBone1), Slot(2, kBone2, Lock::Unlocked, true)});
    MergeItemManager* a = ItemOn(0);
    grid->DisableMergeItem(a);
    const auto freeObjects = grid->inactiveMergeItems;
    grid->DisableMergeItem(a);
    EXPECT_EQ(grid->inactiveMergeItems, freeObjects);
    ExpectBoardConsistent();
    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone3), false, {}));
    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone4), false, {}));
    EXPECT_FALSE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone4), false, {}));
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, DisableByIdRemovesTheMostRecentlyListedFirst) {
    LoadBoard({Slot(0, kBone1), Slot(1, kBone1), Slot(2, kBone1, Lock::Cobweb), Slot(3, kBone2)});
    MergeItemManager* first = ItemOn(0);
    MergeItemManager* second = ItemOn(1);
    EXPECT_TRUE(grid->DisableMergeItemById(kBone1, 1, Lock::Unlocked));
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(grid->DisableMergeItemById(kBone1, 3, Lock::Unlocked));
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(ItemOn(2)->IsActive()) << "other lock states stay";
    ExpectBoardConsistent();

    struct Case {
        int itemId;
        int total;
        ItemLockStatus lock;
    };
    for (const Case& c :
         {Case{kBone1, 2, Lock::Unlocked}, Case{kBone4, 1, Lock::Unlocked},
          Case{kBone2, 0, Lock::Unlocked}, Case{kBone2, -1, Lock::Unlocked},
          Case{kBone2, 1, static_cast<ItemLockStatus>(9)}, Case{999, 1, Lock::Unlocked}}) {
        EXPECT_FALSE(grid->DisableMergeItemById(c.itemId, c.total, c.lock)) << c.itemId;
    }
    EXPECT_TRUE(ItemOn(3)->IsActive());
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, TheIndexFollowsPlacementAndRaisesPairs) {
    LoadBoard({Slot(0, kBone1, Lock::Cobweb), Slot(0, kBone0, Lock::Unlocked, true),
               Slot(0, kBone0, Lock::Unlocked, true), Slot(0, kBone0, Lock::Unlocked, true)});
    ASSERT_TRUE(
        grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone2, Lock::Locked), false, {}));
    ASSERT_TRUE(
        grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone2, Lock::Locked), false, {}));
    EXPECT_TRUE(highlights.possibilities.empty()) << "locked items never pair";
    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kBone1), false, {}));
    EXPECT_EQ(highlights.possibilities, (std::vector<int>{kBone1})) << "unlocked with cobweb";
    EXPECT_EQ(grid->mergeItemsInField[kBone2].lockedMergeItemsInField.size(), 2u);
    EXPECT_EQ(grid->mergeItemsInField[kBone1].unlockedMergeItemsInField.size(), 1u);
    ExpectBoardConsistent();
}

TEST_F(PlacementTest, BrokenSlotsNeverBreakTheBoard) {
    engine::LogCapture log;
    LoadBoard({Slot(0, kBone0), Slot(0, kBone1), Slot(70, kBone2), Slot(3, 500)});
    ExpectBoardConsistent();
    EXPECT_EQ(ItemIdOn(0), kBone0);
    EXPECT_EQ(ActiveCount(), 1);
    ASSERT_EQ(Queue().size(), 2u) << "items without a panel wait in the queue";
    EXPECT_EQ(Queue()[0].ItemId, kBone1);
    EXPECT_EQ(Queue()[1].ItemId, kBone2);
    EXPECT_TRUE(log.ContainsError("unknown merge item 500"));
}

}  // namespace
}  // namespace wagtide::testing
