#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "engine/core/Log.h"

namespace {

using timerstest::GeneratorFixture;
using wagtide::ItemLockStatus;

class GeneratorRechargeTest : public GeneratorFixture {};

TEST_F(GeneratorRechargeTest, AnEmptiedGeneratorGetsOneCycleBackAfterOneRechargeTime) {
    const std::int64_t start = world.Now();
    wagtide::MergeItemManager& generator = Place(threeCycles, 0, start);
    world.Load();
    world.RunSeconds(50);
    for (int tap = 0; tap < 15; ++tap) Tap(generator);
    EXPECT_TRUE(OnCheckList(generator));
    EXPECT_TRUE(generator.clockEnabled);

    RunUntilTickTime(start + 100);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 15) << "a whole recharge time has not passed";
    world.RunSeconds(1);
    EXPECT_EQ(world.time.currentTime, start + 101);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 10);
    EXPECT_EQ(Slot(generator).CooldownTime, start + 101);
    EXPECT_FALSE(OnCheckList(generator));
    EXPECT_FALSE(generator.clockEnabled);

    for (int tap = 0; tap < 5; ++tap) Tap(generator);
    EXPECT_TRUE(OnCheckList(generator)) << "empty again";
    RunUntilTickTime(start + 201);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 15) << "the new wait counts from the last recharge";
    world.RunSeconds(1);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 10);
    EXPECT_EQ(Slot(generator).CooldownTime, start + 202);
}

// An empty generator that joins the list (at loading, or from the tap that empties it) is
// checked at once, so time that has already passed counts: one cycle per whole recharge time,
// all of them once C or more have passed.
TEST_F(GeneratorRechargeTest, TimeAlreadyWaitedCountsWhenAnEmptyGeneratorJoinsTheList) {
    struct Case {
        std::int64_t waited;
        int countAfter;
    };
    const Case cases[] = {
        {50, 15}, {100, 15}, {101, 10}, {150, 10},
        {250, 5}, {350, 0},  {450, 0},  // more than C periods still gives back all C cycles
        {700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "waited " << c.waited << " s");
        items.clear();
        world.record->PlayerMergeItems.reset();
        world.time.mergeItemsToCheck.clear();
        world.Load();
        wagtide::MergeItemManager& generator =
            Place(threeCycles, 15, world.time.currentTime - c.waited);

        world.time.CheckWhetherToAddItemToCheckList(&generator);
        EXPECT_EQ(Slot(generator).TotalSpawnCount, c.countAfter);
        EXPECT_EQ(OnCheckList(generator), c.countAfter == 15);
        EXPECT_EQ(generator.clockEnabled, c.countAfter == 15);
        if (c.countAfter != 15) {
            EXPECT_EQ(Slot(generator).CooldownTime, world.time.currentTime);
        }
    }
}

TEST_F(GeneratorRechargeTest, AGeneratorOfOneCycleRechargesOnItsOwn) {
    const int oneCycle = world.AddGenerator(1, 4, 60);
    world.Load();
    const std::int64_t emptiedAt = world.time.currentTime;
    wagtide::MergeItemManager& generator = Place(oneCycle, 3, emptiedAt);
    Tap(generator);
    ASSERT_TRUE(OnCheckList(generator));

    RunUntilTickTime(emptiedAt + 60);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 4);
    world.RunSeconds(1);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 0);
    EXPECT_FALSE(OnCheckList(generator));
    EXPECT_FALSE(generator.clockEnabled);
}

TEST_F(GeneratorRechargeTest, AGeneratorWithExactlyOneCycleUsedGetsThatCycleBack) {
    const int twoCycles = world.AddGenerator(2, 3, 100);
    world.Load();
    wagtide::MergeItemManager& generator = Place(twoCycles, 3, world.time.currentTime - 20);

    world.time.ReplenishOneCycle(&generator);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 0);
    EXPECT_EQ(Slot(generator).CooldownTime, world.time.currentTime);
    EXPECT_FALSE(OnCheckList(generator));
}

TEST_F(GeneratorRechargeTest, ReplenishOneCycleGivesOneCycleOfAnEmptyGenerator) {
    world.Load();
    wagtide::MergeItemManager& generator = Place(threeCycles, 15, world.time.currentTime - 30);
    world.time.CheckWhetherToAddItemToCheckList(&generator);
    world.time.ReplenishOneCycle(&generator);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 10);
    EXPECT_FALSE(OnCheckList(generator));
}

TEST_F(GeneratorRechargeTest, TheSpeedUpRefillsAnEmptyGeneratorCompletely) {
    const int oneCycle = world.AddGenerator(1, 4, 600);
    world.Load();
    for (int itemId : {threeCycles, oneCycle}) {
        SCOPED_TRACE(itemId);
        const wagtide::MergeItem& data = world.gameData.mergeItems.MergeItemsData[itemId];
        wagtide::MergeItemManager& generator =
            Place(itemId, data.ItemSpawnCycleCount * data.ItemSpawnCycleReplenishAmount,
                  world.time.currentTime - 10);
        world.time.CheckWhetherToAddItemToCheckList(&generator);
        ASSERT_TRUE(OnCheckList(generator));

        world.time.ReplenishAllCycles(&generator);
        EXPECT_EQ(Slot(generator).TotalSpawnCount, 0);
        EXPECT_EQ(Slot(generator).CooldownTime, world.time.currentTime);
        EXPECT_FALSE(OnCheckList(generator));
        EXPECT_FALSE(generator.clockEnabled);
        EXPECT_EQ(world.time.GetGemPrice(&generator), 0);
    }
}

TEST_F(GeneratorRechargeTest, OnlyEmptyUnlockedActiveGeneratorsJoinTheList) {
    world.Load();
    const std::int64_t now = world.time.currentTime;
    wagtide::MergeItemManager& charged = Place(threeCycles, 14, now);
    wagtide::MergeItemManager& cobwebbed = Place(threeCycles, 15, now, ItemLockStatus::Cobweb);
    wagtide::MergeItemManager& plain =
        Place(progressiontest::ProgressionWorld::kPlainItem, 15, now);
    wagtide::MergeItemManager& empty = Place(threeCycles, 15, now);
    for (auto* item : {&charged, &cobwebbed, &plain, &empty}) {
        world.time.CheckWhetherToAddItemToCheckList(item);
    }
    world.time.CheckWhetherToAddItemToCheckList(&empty);
    EXPECT_EQ(world.time.mergeItemsToCheck, (std::vector<wagtide::MergeItemManager*>{&empty}))
        << "listed once";

    world.time.CheckWhetherToRemoveSpawnerItem(&empty);
    EXPECT_TRUE(world.time.mergeItemsToCheck.empty());
    EXPECT_FALSE(empty.clockEnabled);
}

TEST_F(GeneratorRechargeTest, AGeneratorRemovedFromTheBoardIsNoLongerChecked) {
    world.Load();
    wagtide::MergeItemManager& generator = Place(threeCycles, 15, world.time.currentTime);
    world.time.CheckWhetherToAddItemToCheckList(&generator);
    world.time.CheckWhetherToRemoveItemFromCheckList(&generator);
    world.RunSeconds(500);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 15);
}

TEST_F(GeneratorRechargeTest, BrokenGeneratorContentNeverRechargesOrCrashes) {
    const int noRecharge = world.AddGenerator(2, 3, 0);
    const int noSpawns = world.AddGenerator(2, 0, 100);
    world.Load();
    wagtide::MergeItemManager& a = Place(noRecharge, 6, world.time.currentTime - 1000);
    wagtide::MergeItemManager& b = Place(noSpawns, 0, world.time.currentTime - 1000);
    for (auto* item : {&a, &b}) {
        world.time.CheckWhetherToAddItemToCheckList(item);
        world.time.ReplenishAllCycles(item);
        EXPECT_EQ(world.time.GetGemPrice(item), 0);
    }
    world.RunSeconds(3);
    EXPECT_EQ(Slot(a).TotalSpawnCount, 6);
    EXPECT_EQ(Slot(b).TotalSpawnCount, 0);
}

TEST_F(GeneratorRechargeTest, GemPriceIsThreePerSpawnScaledByTheWaitLeftAndNeverBelowZero) {
    const int slow = world.AddGenerator(2, 5, 600);
    world.Load();
    struct Case {
        int spawnCount;
        std::int64_t waited;
        int price;
    };
    const Case cases[] = {
        {10, 150, 12},  // ceiling(450 / 600 x 15)
        {10, 0, 15},   {10, 599, 1},
        {10, 600, 0},  {10, 900, 0},  // the wait is over: nothing to pay
        {9, 150, 0},                  // not empty: nothing to speed up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spawnCount << " spawns, waited " << c.waited);
        wagtide::MergeItemManager& generator =
            Place(slow, c.spawnCount, world.time.currentTime - c.waited);
        EXPECT_EQ(world.time.GetGemPrice(&generator), c.price);
    }
    wagtide::MergeItemManager& plain = Place(progressiontest::ProgressionWorld::kPlainItem, 0, 0);
    EXPECT_EQ(world.time.GetGemPrice(&plain), 0);
}

TEST_F(GeneratorRechargeTest, AnItemWithoutASaveSlotIsLoggedAndLeftAlone) {
    engine::LogCapture log;
    world.Load();
    wagtide::MergeItemManager stray;
    stray.playerDataMergeItemIndex = 40;
    world.time.CheckWhetherToAddItemToCheckList(&stray);
    EXPECT_EQ(world.time.GetGemPrice(&stray), 0);
    EXPECT_TRUE(world.time.mergeItemsToCheck.empty());
    EXPECT_TRUE(log.ContainsError("merge item without a save slot"));
}

}  // namespace
