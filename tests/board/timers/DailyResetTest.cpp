#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "progression/ProgressionWorld.h"

namespace {

using progressiontest::ProgressionWorld;

// 2026-03-10 21:59:58 UTC.
constexpr double kTwoSecondsBefore22Utc = 1773179998.0;
constexpr std::int64_t k22Utc = 1773180000;

void MarkTodayClaimed(ProgressionWorld& w) {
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
    world.RunSeconds(1);
    EXPECT_TRUE(world.record->WheelClaimed) << "still the same local day";
    EXPECT_EQ(log.Count("day passed"), 0);

    world.RunSeconds(1);
    EXPECT_FALSE(world.record->WheelClaimed);
    EXPECT_FALSE(world.record->DailyPiggyBankClaim);
    EXPECT_EQ(world.record->LastShopReset, k22Utc);
    EXPECT_EQ(log.Count("day passed"), 1) << "the store is told once";

    world.RunSeconds(3600);
    EXPECT_EQ(log.Count("day passed"), 1);
}

TEST(DailyResetTest, TheSameMomentIsNotMidnightInAnotherTimeZone) {
    ProgressionWorld world(kTwoSecondsBefore22Utc, 0);
    MarkTodayClaimed(world);
    world.Load();
    world.RunSeconds(60);
    EXPECT_TRUE(world.record->WheelClaimed);
    EXPECT_EQ(world.time.GetDayTime(), k22Utc - 22 * 3600);
}

TEST(DailyResetTest, ADayThatPassedWhileClosedResetsAtStart) {
    ProgressionWorld world(kTwoSecondsBefore22Utc, 0);
    MarkTodayClaimed(world);
    world.record->LastShopReset -= 86400;
    world.Load();
    EXPECT_FALSE(world.record->WheelClaimed);
    EXPECT_EQ(world.record->LastShopReset, world.time.GetDayTime());
}

TEST(GameClockTest, CurrentTimeIsTrueUnixSecondsWhateverTheTimeZone) {
    for (int offset : {0, 5 * 3600 + 1800, -8 * 3600}) {
        ProgressionWorld world(kTwoSecondsBefore22Utc + 0.75, offset);
        EXPECT_EQ(world.time.GetCurrentTime(), k22Utc - 2);
    }
}

// One reset per local date, whatever the clock and the time zone do in between.
namespace travel {

// 2026-03-10 12:00:00 UTC.
constexpr double kNoonUtc = 1773144000.0;
constexpr int kHour = 3600;

struct ClockStep {
    double secondsLater;  // from the start
    int utcOffsetSeconds;
};

struct DayCase {
    const char* name;
    int startOffsetSeconds;
    std::vector<ClockStep> steps;
    int resetsExpected;
};

TEST(DailyResetTest, ADayPassesOnlyWhenTheLocalDateMovesPastTheLastReset) {
    const DayCase cases[] = {
        {"travel west on the same date", 2 * kHour, {{60, -5 * kHour}, {120, -10 * kHour}}, 0},
        {"travel east on the same date", -5 * kHour, {{60, 2 * kHour}, {120, 9 * kHour}}, 0},
        {"back and forth across the date line many times",
         0,
         {{10, 13 * kHour},
          {20, -11 * kHour},
          {30, 13 * kHour},
          {40, -11 * kHour},
          {50, 13 * kHour},
          {60, 0}},
         1},
        {"the clock set back a day and forward again",
         0,
         {{-86400, 0}, {-86400 + 60, 0}, {120, 0}},
         0},
        {"daylight saving moves the offset an hour each way",
         kHour,
         {{60, 2 * kHour}, {120, kHour}},
         0},
        {"the next local midnight", 0, {{12 * kHour + 1, 0}}, 1},
        {"the next midnight after a trip west and back",
         0,
         {{60, -8 * kHour}, {120, 0}, {12 * kHour + 1, 0}},
         1},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressionWorld world(kNoonUtc, c.startOffsetSeconds);
        engine::LogCapture log;
        MarkTodayClaimed(world);
        world.Load();
        world.RunSeconds(1);
        ASSERT_EQ(log.Count("day passed"), 0) << "the start is the same day";
        for (const ClockStep& step : c.steps) {
            world.clock.SetUtcOffset(step.utcOffsetSeconds);
            world.clock.SetUnixTime(kNoonUtc + step.secondsLater);
            world.RunSeconds(2);
        }
        EXPECT_EQ(log.Count("day passed"), c.resetsExpected);
        if (c.resetsExpected == 0) {
            EXPECT_TRUE(world.record->WheelClaimed);
        }
    }
}

TEST(DailyResetTest, TheLastResetsDateIsSavedAndAnOldRecordWithoutItKeepsItsDay) {
    ProgressionWorld world(kNoonUtc, 2 * kHour);
    MarkTodayClaimed(world);  // an old record: only the midnight key
    ASSERT_EQ(world.record->LastResetLocalDay, 0);
    EXPECT_EQ(wagtide::TimeManager::LastResetDay(*world.record, 3 * kHour),
              wagtide::TimeManager::LocalDay(world.clock.UnixSeconds(), 2 * kHour))
        << "an hour of difference keeps the date";
    world.Load();
    EXPECT_TRUE(world.record->WheelClaimed);

    world.clock.SetUnixTime(kNoonUtc + 86400);
    world.RunSeconds(2);
    EXPECT_FALSE(world.record->WheelClaimed);
    EXPECT_EQ(world.record->LastResetLocalDay,
              wagtide::TimeManager::LocalDay(world.clock.UnixSeconds(), 2 * kHour));
}

}  // namespace travel

}  // namespace
