#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "progression/ProgressionWorld.h"

namespace {

using progressiontest::ProgressionWorld;

// Replenish time 300 s throughout.
class EnergyReplenishTest : public ::testing::Test {
  protected:
    void StartWith(int energy, std::int64_t lastCheckSecondsAgo) {
        world.record->PlayerCurrentEnergy = energy;
        world.record->LastEnergyCheck = world.Now() - lastCheckSecondsAgo;
        world.Load();
    }
    const std::string& Countdown() { return world.topBar.currency.energyCountdownText->Text(); }
    bool CountdownShown() { return world.topBar.currency.energyCountdownTextHolder->ActiveSelf(); }

    ProgressionWorld world;
};

TEST_F(EnergyReplenishTest, EnergyEarnedWhileClosedIsAddedByWholePeriodsAtStart) {
    struct Case {
        int energy;
        std::int64_t secondsAgo;
        int energyAfter;
        std::int64_t lastCheckAdvance;
        int countdown;
    };
    const Case cases[] = {
        {40, 700, 42, 600, 200},  // two whole periods, 100 s of the third carry over
        {40, 299, 40, 0, 1},      // not a whole period yet
        {40, 300, 41, 300, 300},
        {99, 700, 100, 0, 200},  // capped: the check time is set again when energy next falls
        {70, 30 * 300, 100, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << " energy, " << c.secondsAgo << " s");
        ProgressionWorld w;
        w.record->PlayerCurrentEnergy = 100;  // the start itself replenishes nothing
        w.Load();
        w.currency.SetEnergyValue(c.energy);
        const std::int64_t lastCheck = w.Now() - c.secondsAgo;
        w.record->LastEnergyCheck = lastCheck;

        w.time.CalculateEnergyReplenish();
        EXPECT_EQ(w.record->PlayerCurrentEnergy, c.energyAfter);
        EXPECT_EQ(w.record->LastEnergyCheck, lastCheck + c.lastCheckAdvance);
        EXPECT_EQ(w.time.energyTime, c.countdown);
        EXPECT_EQ(w.topBar.currency.energyText->Text(), std::to_string(c.energyAfter));
    }
}

TEST_F(EnergyReplenishTest, TheCountdownRunsEachSecondAndThePointArrivesWhenItEnds) {
    StartWith(40, 700);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 42);
    EXPECT_EQ(world.record->LastEnergyCheck, world.Now() - 100);
    EXPECT_EQ(Countdown(), "3:19") << "the first pass of the tick runs at once";
    EXPECT_TRUE(CountdownShown());

    world.RunSeconds(199);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 42);
    EXPECT_EQ(Countdown(), "0:01");
    world.RunSeconds(1);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 43);
    EXPECT_EQ(Countdown(), "5:00");
    EXPECT_EQ(world.record->LastEnergyCheck, world.Now());

    world.RunSeconds(3 * 300);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 46);
}

TEST_F(EnergyReplenishTest, ReachingTheCapStopsTheCountdown) {
    StartWith(99, 700);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 100);
    EXPECT_FALSE(CountdownShown());
    const std::string shown = Countdown();
    world.RunSeconds(600);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 100);
    EXPECT_EQ(Countdown(), shown) << "the countdown is not updated at the cap";
}

TEST_F(EnergyReplenishTest, FullEnergyAtStartAddsNothingUntilEnergyFallsBelowTheCap) {
    StartWith(100, 5000);
    const std::int64_t lastCheck = world.record->LastEnergyCheck;
    world.RunSeconds(400);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 100);
    EXPECT_EQ(world.record->LastEnergyCheck, lastCheck);
    EXPECT_EQ(Countdown(), "");

    ASSERT_TRUE(world.currency.DecreaseEnergyValue(10));
    EXPECT_EQ(world.record->LastEnergyCheck, world.Now()) << "the clock starts when energy falls";
    world.RunSeconds(299);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 90);
    world.RunSeconds(1);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 91);
}

TEST_F(EnergyReplenishTest, ANewSaveStartsCountingFromTheFirstStart) {
    world.record->LastEnergyCheck = 0;
    world.record->PlayerCurrentEnergy = 50;
    world.Load();
    EXPECT_EQ(world.record->LastEnergyCheck, world.Now());
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 50);
}

TEST_F(EnergyReplenishTest, ABrokenReplenishTimeIsLoggedAndAddsNothing) {
    engine::LogCapture log;
    world.gameData.mergeSettings.EnergyReplenishTimeInSeconds = 0;
    StartWith(40, 700);
    world.RunSeconds(5);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 40);
    EXPECT_EQ(log.Count("energy replenish time must be positive"), 1);
}

}  // namespace
