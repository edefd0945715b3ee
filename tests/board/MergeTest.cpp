#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/SelectionManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

class MergeTest : public BoardFixture {
  protected:
    bool Drop(int fromPanel, int ontoPanel) {
        return grid->MergeItemDragOnAnotherMergeItemAttempt(ItemOn(fromPanel), ItemOn(ontoPanel));
    }
    std::int64_t Now() const { return clock->UnixSeconds(); }
};

TEST_F(MergeTest, TwoEqualItemsBecomeTheNextLevelOnTheTarget) {
    LoadBoard({Slot(0, kBone0), Slot(8, kBone0)});
    clock->Advance(500);
    MergeItemManager* target = ItemOn(8);
    EXPECT_TRUE(Drop(0, 8));
    EXPECT_EQ(ItemOn(8), target);
    const PlayerDataMergeItem& r = Record(target);
    EXPECT_EQ(r.ItemId, kBone1);
    EXPECT_EQ(r.ItemLockStatus, Lock::Unlocked);
    EXPECT_EQ(r.CooldownTime, Now());
    EXPECT_EQ(r.TotalSpawnCount, 0);
    EXPECT_FALSE(panels[0]->ContainsMergeItem());
    EXPECT_EQ(sounds.mergeLevels, (std::vector<int>{1}));
    EXPECT_EQ(selection->GetLastSelectedItem(), target);
    EXPECT_TRUE((*Save().PlayerMergeItemsIdObtained)[kBone1]);
    ExpectBoardConsistent();
}

TEST_F(MergeTest, DropOutcomesByPair) {
    struct Case {
        const char* name;
        int dragged;
        int target;
        ItemLockStatus targetLock;
        bool merges;
        bool swaps;
    };
    const std::vector<Case> cases{
        {"highest level pair swaps", kBone4, kBone4, Lock::Unlocked, false, true},
        {"different ids swap", kBone0, kBone2, Lock::Unlocked, false, true},
        {"onto cobweb of another id goes back", kBone0, kBone2, Lock::Cobweb, false, false},
        {"onto locked of the same id goes back", kBone0, kBone0, Lock::Locked, false, false},
        {"onto locked of another id goes back", kBone0, kBone3, Lock::Locked, false, false},
        {"onto cobweb of the same id merges", kBone0, kBone0, Lock::Cobweb, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LoadBoard({Slot(10, c.dragged), Slot(20, c.target, c.targetLock)});
        MergeItemManager* dragged = ItemOn(10);
        MergeItemManager* target = ItemOn(20);
        EXPECT_EQ(Drop(10, 20), c.merges);
        if (c.merges) {
            EXPECT_FALSE(dragged->IsActive());
            EXPECT_EQ(ItemIdOn(20), c.target + 1);
            EXPECT_EQ(Record(target).ItemLockStatus, Lock::Unlocked);
        } else if (c.swaps) {
            EXPECT_EQ(ItemOn(20), dragged);
            EXPECT_EQ(ItemOn(10), target);
            EXPECT_EQ(selection->GetLastSelectedItem(), dragged);
            EXPECT_EQ(sounds.drops, 1);
        } else {
            EXPECT_EQ(ItemOn(10), dragged);
            EXPECT_EQ(ItemOn(20), target);
            EXPECT_EQ(Record(target).ItemLockStatus, c.targetLock);
            EXPECT_EQ(selection->GetLastSelectedItem(), dragged);
        }
        ExpectBoardConsistent();
    }
}

TEST_F(MergeTest, MergingOnACobwebUnlocksLockedNeighboursWithoutCascading) {
    // Panel 16 (row 2, column 2) is the cobwebbed target; 8, 9, 15 are Locked neighbours, 10 a
    // Cobweb one, 17 an Unlocked one; 2 is Locked but only a neighbour of 9.
    LoadBoard({Slot(40, kBone1), Slot(16, kBone1, Lock::Cobweb), Slot(8, kBone3, Lock::Locked),
               Slot(9, kBone0, Lock::Locked), Slot(15, kBone2, Lock::Locked),
               Slot(10, kBone2, Lock::Cobweb), Slot(17, kBone3), Slot(2, kBone0, Lock::Locked)});
    clock->Advance(77);
    ASSERT_TRUE(Drop(40, 16));
    EXPECT_EQ(ItemIdOn(16), kBone2);
    EXPECT_EQ(Record(ItemOn(16)).ItemLockStatus, Lock::Unlocked);
    for (int panel : {8, 9, 15}) {
        EXPECT_EQ(Record(ItemOn(panel)).ItemLockStatus, Lock::Cobweb) << panel;
        EXPECT_EQ(Record(ItemOn(panel)).UnlockTimeStart, Now()) << panel;
    }
    EXPECT_EQ(Record(ItemOn(10)).UnlockTimeStart, 0) << "cobweb neighbours are not touched";
    EXPECT_EQ(Record(ItemOn(17)).ItemLockStatus, Lock::Unlocked);
    EXPECT_EQ(Record(ItemOn(2)).ItemLockStatus, Lock::Locked) << "no cascade";
    EXPECT_EQ(grid->mergeItemsInField[kBone0].cobwebMergeItemsInField.size(), 1u);
    EXPECT_TRUE(grid->mergeItemsInField[kBone0].lockedMergeItemsInField.size() == 1u);
    ExpectBoardConsistent();
}

TEST_F(MergeTest, MergedItemKeepsTheTargetsUnlockStartAndInventoryFlag) {
    PlayerDataMergeItem target = Slot(5, kBone0, Lock::Cobweb);
    target.UnlockTimeStart = 1234;
    target.TimeUnlocked = false;
    LoadBoard({Slot(6, kBone0), target});
    ASSERT_TRUE(Drop(6, 5));
    EXPECT_EQ(Record(ItemOn(5)).UnlockTimeStart, 1234);
    EXPECT_FALSE(Record(ItemOn(5)).TimeUnlocked);
}

TEST_F(MergeTest, ConsumableCountsAddUpToTheFullCharge) {
    struct Case {
        int dragged;
        int target;
        int expected;
    };
    // The coin consumable holds 2 cycles of 4: at most 8; above that the count is 8 - 4.
    for (const Case& c : {Case{4, 5, 4}, Case{4, 4, 8}, Case{0, 3, 3}, Case{8, 8, 4}}) {
        TearDown();
        SetUp();
        LoadBoard({Slot(0, kCoins0, Lock::Unlocked, false, c.dragged),
                   Slot(1, kCoins0, Lock::Unlocked, false, c.target)});
        ASSERT_TRUE(Drop(0, 1));
        EXPECT_EQ(ItemIdOn(1), kCoins1);
        EXPECT_EQ(Record(ItemOn(1)).TotalSpawnCount, c.expected) << c.dragged << "+" << c.target;
    }
}

TEST_F(MergeTest, MergedGeneratorStartsFull) {
    LoadBoard(
        {Slot(0, kBasket0, Lock::Unlocked, false, 6), Slot(1, kBasket0, Lock::Unlocked, false, 6)});
    ASSERT_TRUE(Drop(0, 1));
    EXPECT_EQ(ItemIdOn(1), kBasket1);
    EXPECT_EQ(Record(ItemOn(1)).TotalSpawnCount, 0);
    EXPECT_FALSE(ItemOn(1)->clockEnabled);
    ExpectBoardConsistent();
}

TEST_F(MergeTest, MergeRewardGoesToTheFirstEmptyPanel) {
    LoadBoard({Slot(0, kBone3), Slot(30, kBone1), Slot(31, kBone1),
               Slot(0, kBone0, Lock::Unlocked, true)});
    ASSERT_TRUE(Drop(30, 31));
    EXPECT_EQ(ItemIdOn(31), kBone2);
    EXPECT_EQ(ItemIdOn(1), kCoins0) << "reward of a level-2 merge";
    EXPECT_EQ(Record(ItemOn(1)).CooldownTime, Now());
    EXPECT_TRUE(Record(ItemOn(1)).TimeUnlocked);
    EXPECT_EQ(selection->GetLastSelectedItem(), ItemOn(31));
    ExpectBoardConsistent();
}

TEST_F(MergeTest, MergeRewardOnAFullBoardTakesTheDraggedItemsSlot) {
    std::vector<PlayerDataMergeItem> slots;
    for (int panel = 0; panel < 63; ++panel) slots.push_back(Slot(panel, kBone3));
    slots[50] = Slot(50, kBone1);
    slots[60] = Slot(60, kBone1);
    LoadBoard(slots);
    MergeItemManager* dragged = ItemOn(60);
    ASSERT_TRUE(Drop(60, 50));
    EXPECT_EQ(ItemOn(60), dragged) << "the freed object and panel carry the reward";
    EXPECT_EQ(ItemIdOn(60), kCoins0);
    ExpectBoardConsistent();
}

TEST_F(MergeTest, BranchFourteenGivesNoMergeReward) {
    LoadBoard({Slot(0, kShell1), Slot(1, kShell1), Slot(0, kBone0, Lock::Unlocked, true)});
    ASSERT_TRUE(Drop(0, 1));
    EXPECT_EQ(ItemIdOn(1), kShell2);
    EXPECT_EQ(ActiveCount(), 1);
    ExpectBoardConsistent();
}

TEST_F(MergeTest, MovesToEmptyPanelsAndRefusesOccupiedOnes) {
    LoadBoard({Slot(0, kBone0), Slot(1, kBone2)});
    MergeItemManager* item = ItemOn(0);
    grid->MergeItemDroppedOnEmptyPanel(item, panels[44]);
    EXPECT_EQ(ItemOn(44), item);
    EXPECT_FALSE(panels[0]->ContainsMergeItem());
    EXPECT_EQ(Record(item).PanelId, 44);
    EXPECT_EQ(sounds.drops, 1);

    grid->MergeItemDroppedOnEmptyPanel(item, panels[44]);
    EXPECT_EQ(ItemOn(44), item) << "its own panel counts as occupied";
    grid->MergeItemDroppedOnEmptyPanel(item, panels[1]);
    EXPECT_EQ(ItemIdOn(1), kBone2);
    EXPECT_EQ(Record(item).PanelId, 44);
    EXPECT_EQ(selection->GetLastSelectedItem(), item);
    ExpectBoardConsistent();
}

}  // namespace
}  // namespace wagtide::testing
