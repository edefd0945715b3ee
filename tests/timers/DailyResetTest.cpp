/*
 * Checks when the game clock treats a day as over, by placing a simulated clock two seconds before
 * 22:00 UTC and changing only the time zone. Each reset test marks today's claims in the record,
 * loads the world and then looks at whether the flags survived.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "progression/ProgressionWorld.h"

namespace {

using progressiontest::ProgressionWorld;

// 2026-03-10 21:59:58 UTC.
constexpr double kTwoSecondsBefore22Utc = 1773179998.0;
constexpr std::int64_t k22Utc = 1773180000;

void MarkTodayClaimed(ProgressionWorld& w) {
    // Without today's midnight here, loading would count as a new day and clear the flags set
    // below.
    w.record->LastShopReset = w.clock.LocalMidnight();
    w.record->WheelClaimed = true;
    w.record->DailyPiggyBankClaim = true;
}

TEST(DailyResetTest, TheFirstTickAfterLocalMidnightResetsTheDailyFlags) {
    // Two hours east of UTC, 22:00 UTC is local midnight.
    ProgressionWorld world(kTwoSecondsBefore22Utc, 2 * 3600);
    engine::LogCapture log;
    MarkTodayClaimed(world);
    world.Load();
    // Reaches 21:59:59 UTC, one second short; the next step lands exactly on midnight.
    world.RunSeconds(1);
    EXPECT_TRUE(world.record->WheelClaimed) << "still the same local day";
    EXPECT_EQ(log.Count("day passed"), 0);

    world.RunSeconds(1);
    EXPECT_FALSE(world.record->WheelClaimed);
    EXPECT_FALSE(world.record->DailyPiggyBankClaim);
    EXPECT_EQ(world.record->LastShopReset, k22Utc);
    EXPECT_EQ(log.Count("day passed"), 1) << "the store is told once";

    // An hour further into the same new day must not reset again.
    world.RunSeconds(3600);
    EXPECT_EQ(log.Count("day passed"), 1);
}

TEST(DailyResetTest, TheSameMomentIsNotMidnightInAnotherTimeZone) {
    ProgressionWorld world(kTwoSecondsBefore22Utc, 0);
    MarkTodayClaimed(world);
    world.Load();
    world.RunSeconds(60);
    EXPECT_TRUE(world.record->WheelClaimed);
    // At offset 0 the day began 22 hours earlier, at 00:00 UTC.
    EXPECT_EQ(world.time.GetDayTime(), k22Utc - 22 * 3600);
}

TEST(DailyResetTest, ADayThatPassedWhileClosedResetsAtStart) {
    ProgressionWorld world(kTwoSecondsBefore22Utc, 0);
    MarkTodayClaimed(world);
    // Moves the last reset to yesterday's midnight, so Load() alone must reset, without a tick.
    world.record->LastShopReset -= 86400;
    world.Load();
    EXPECT_FALSE(world.record->WheelClaimed);
    EXPECT_EQ(world.record->LastShopReset, world.time.GetDayTime());
}

TEST(GameClockTest, CurrentTimeIsTrueUnixSecondsWhateverTheTimeZone) {
    for (int offset : {0, 5 * 3600 + 1800, -8 * 3600}) {
        ProgressionWorld world(kTwoSecondsBefore22Utc + 0.75, offset);
        // The start ends in .75, and the fraction is dropped, not rounded up.
        EXPECT_EQ(world.time.GetCurrentTime(), k22Utc - 2);
    }
}

}  // namespace
