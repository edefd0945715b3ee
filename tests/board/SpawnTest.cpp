#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/core/Log.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

class SpawnTest : public BoardFixture {
  protected:
    // A board with the given item on panel 0 and `freeSlots` free slots.
    void LoadWith(PlayerDataMergeItem first, int freeSlots) {
        std::vector<PlayerDataMergeItem> slots{first};
        for (int i = 0; i < freeSlots; ++i) slots.push_back(Slot(0, kBone0, Lock::Unlocked, true));
        LoadBoard(slots);
    }
    void Tap() { grid->MergeItemDoubleTappedEvent(ItemOn(0)); }
};

TEST_F(SpawnTest, ConsumablesPayOutFlyToTheirCounterAndLeave) {
    struct Case {
        int itemId;
        int JsonPlayerData::*balance;
        int gain;
    };
    for (const Case& c : {Case{kCoins0, &JsonPlayerData::PlayerCurrentCoins, 5},
                          Case{kEnergyDrink, &JsonPlayerData::PlayerCurrentEnergy, 10},
                          Case{kGemStone, &JsonPlayerData::PlayerCurrentGems, 3},
                          Case{kXpStar, &JsonPlayerData::PlayerCurrentExperience, 7}}) {
        TearDown();
        SetUp();
        LoadWith(Slot(0, c.itemId), 0);
        selection->SetItemSelected(ItemOn(0));
        const int before = Save().*c.balance;
        Tap();
        EXPECT_EQ(Save().*c.balance, before + c.gain) << c.itemId;
        EXPECT_FALSE(panels[0]->ContainsMergeItem());
        EXPECT_EQ(animations->animationOptions.size(), 1u);
        EXPECT_EQ(selection->DisplayedTitle(), "[GENERAL/item_select_header]");
        ExpectBoardConsistent();
    }
}

TEST_F(SpawnTest, TimeSpeedupConsumableStaysAndPaysNothing) {
    LoadWith(Slot(0, kHourglass), 0);
    const JsonPlayerData before = Save();
    Tap();
    EXPECT_TRUE(panels[0]->ContainsMergeItem());
    EXPECT_EQ(Save().PlayerCurrentCoins, before.PlayerCurrentCoins);
    EXPECT_EQ(Save().PlayerCurrentEnergy, before.PlayerCurrentEnergy);
    EXPECT_TRUE(animations->animationOptions.empty());
}

TEST_F(SpawnTest, GeneratorTapSpendsEnergyAndCountsOnce) {
    LoadWith(Slot(0, kBasket0), 5);
    rolls.Push(60);  // second entry: two of item 1
    Tap();
    EXPECT_EQ(ItemIdOn(1), kBone1);
    EXPECT_EQ(ItemIdOn(2), kBone1);
    EXPECT_EQ(Record(ItemOn(1)).CooldownTime, clock->UnixSeconds());
    EXPECT_TRUE(Record(ItemOn(1)).TimeUnlocked);
    EXPECT_EQ(Save().TotalSpawned, 1) << "taps are counted, not items";
    EXPECT_EQ(Record(ItemOn(0)).TotalSpawnCount, 1);
    EXPECT_EQ(Save().PlayerCurrentEnergy, 98);
    rolls.Push(90);  // third entry: three locked item 2
    Tap();
    EXPECT_EQ(Record(ItemOn(3)).ItemLockStatus, Lock::Locked);
    EXPECT_EQ(ItemIdOn(5), kBone2);
    ExpectBoardConsistent();
}

TEST_F(SpawnTest, FixedFirstSpawnsReplaceTheDrawnItemKeepingItsCountAndLock) {
    gameData.mergeSettings.FixedItemSpawnIdPerTotalSpawned = {kShell0, kCoins0};
    LoadWith(Slot(0, kBasket0), 8);
    rolls.Push(90);  // three locked
    Tap();
    for (int panel : {1, 2, 3}) {
        EXPECT_EQ(ItemIdOn(panel), kShell0) << panel;
        EXPECT_EQ(Record(ItemOn(panel)).ItemLockStatus, Lock::Locked);
    }
    rolls.Push(0);
    Tap();
    EXPECT_EQ(ItemIdOn(4), kCoins0);
    rolls.Push(0);
    Tap();
    EXPECT_EQ(ItemIdOn(5), kBone0) << "the third tap follows the table";
    ExpectBoardConsistent();
}

TEST_F(SpawnTest, AnEmptyGeneratorShowsItsClockAndTakesNoMoreTaps) {
    LoadWith(Slot(0, kBasket0), 10);
    engine::LogCapture log;
    for (int tap = 0; tap < 5; ++tap) Tap();
    EXPECT_FALSE(log.Contains("item spawn cycle count max"));
    Tap();
    EXPECT_TRUE(log.Contains("item spawn cycle count max, check clock " +
                             std::to_string(Record(ItemOn(0)).CooldownTime) + " 6"));
    EXPECT_TRUE(ItemOn(0)->clockEnabled);
    EXPECT_TRUE(ItemOn(0)->mergeItemViewManager->clockShown);
    const int energy = Save().PlayerCurrentEnergy;
    const int active = ActiveCount();
    Tap();
    EXPECT_EQ(Save().PlayerCurrentEnergy, energy);
    EXPECT_EQ(ActiveCount(), active);
    EXPECT_EQ(Record(ItemOn(0)).TotalSpawnCount, 6);
    ExpectBoardConsistent();
}

TEST_F(SpawnTest, LimitedGeneratorLeavesAfterItsTotalAndStillTakesEnergy) {
    LoadWith(Slot(0, kLimited0), 6);
    for (int tap = 0; tap < 3; ++tap) Tap();
    EXPECT_TRUE(panels[0]->ContainsMergeItem());
    MergeItemManager* generator = ItemOn(0);
    grid->MergeItemDoubleTappedEvent(generator);
    EXPECT_FALSE(generator->IsActive());
    EXPECT_EQ(ActiveCount(), 4);
    EXPECT_EQ(Save().PlayerCurrentEnergy, 96);
    ExpectBoardConsistent();
}

TEST_F(SpawnTest, EnergyEqualToTheCostSpawnsAndTooLittleDoesNothing) {
    LoadWith(Slot(0, kBasket0), 3);
    Save().PlayerCurrentEnergy = 2;
    Tap();
    EXPECT_EQ(Save().PlayerCurrentEnergy, 0);
    EXPECT_EQ(ActiveCount(), 2);
    Tap();
    EXPECT_EQ(ActiveCount(), 2);
    EXPECT_EQ(Save().TotalSpawned, 1);
}

TEST_F(SpawnTest, FullBoardTapDoesNothing) {
    LoadWith(Slot(0, kBasket0), 0);
    Tap();
    EXPECT_EQ(Save().PlayerCurrentEnergy, 100);
    EXPECT_EQ(Save().TotalSpawned, 0);
}

TEST_F(SpawnTest, ItemsThatFindNoPlaceWaitInTheQueue) {
    LoadWith(Slot(0, kBasket0), 1);
    rolls.Push(90);  // three items, room for one
    Tap();
    EXPECT_EQ(ActiveCount(), 2);
    ASSERT_EQ(Queue().size(), 2u);
    EXPECT_EQ(Queue()[0].ItemId, kBone2);
    EXPECT_EQ(Queue()[0].ItemLockStatus, Lock::Locked);
    EXPECT_EQ(Save().PlayerCurrentEnergy, 98);
    ExpectBoardConsistent();
}

TEST_F(SpawnTest, GeneratorInItsLastCycleKeepsItsIconAndAnEmptyOneJoinsTheCheckList) {
    LoadBoard({Slot(0, kBasket0, Lock::Unlocked, false, 3),
               Slot(1, kBasket0, Lock::Unlocked, false, 6),
               Slot(2, kBasket0, Lock::Cobweb, false, 0)});
    EXPECT_FALSE(ItemOn(0)->clockEnabled);
    EXPECT_TRUE(ItemOn(1)->clockEnabled);
    EXPECT_FALSE(ItemOn(2)->mergeItemViewManager->energyIconShown) << "only unlocked generators";
    ASSERT_EQ(timeManager->mergeItemsToCheck.size(), 1u);
    EXPECT_EQ(timeManager->mergeItemsToCheck[0], ItemOn(1));
}

}  // namespace
}  // namespace wagtide::testing
