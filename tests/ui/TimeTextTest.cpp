// Times as people write them: a duration in its two largest units, a countdown as a clock below
// an hour, and the unit words of the language shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "game/ui/TimeText.h"

namespace {

using namespace wagtide;

struct TimeCase {
    int seconds;
    const char* duration;
    const char* countdown;
};

TEST(TimeTextTest, DurationsAndCountdownsReadAsPeopleWriteThem) {
    const TimeUnits english;
    const std::vector<TimeCase> cases = {
        {0, "0 s", "0:00"},
        {-5, "0 s", "0:00"},
        {9, "9 s", "0:09"},
        {59, "59 s", "0:59"},
        {60, "1 min", "1:00"},
        {252, "4 min 12 s", "4:12"},
        {600, "10 min", "10:00"},
        {3599, "59 min 59 s", "59:59"},
        {3600, "1 h", "1 h"},
        {3900, "1 h 5 min", "1 h 5 min"},
        {3959, "1 h 5 min", "1 h 5 min"},
        {86400, "1 d", "1 d"},
        {2 * 86400 + 3 * 3600 + 59, "2 d 3 h", "2 d 3 h"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(FormatDuration(c.seconds, english), c.duration) << c.seconds;
        EXPECT_EQ(FormatCountdown(c.seconds, english), c.countdown) << c.seconds;
    }
}

TEST(TimeTextTest, TheUnitWordsFollowTheLanguage) {
    ASSERT_TRUE(engine::Localizer().Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) /
                                         "content/localization"));
    ASSERT_TRUE(engine::Localizer().SetLanguage("de"));
    EXPECT_EQ(FormatDuration(3900), "1 Std. 5 Min.");
    EXPECT_EQ(FormatCountdown(252), "4:12");
    ASSERT_TRUE(engine::Localizer().SetLanguage("en"));
    EXPECT_EQ(FormatDuration(600), "10 min");
}

}  // namespace
