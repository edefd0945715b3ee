#pragma once

#include <string>

namespace wagtide {

// The unit words of written times, in the current language ("min", "h", …).
struct TimeUnits {
    std::string seconds = "s";
    std::string minutes = "min";
    std::string hours = "h";
    std::string days = "d";
    // The words of the localization's current language ("GENERAL/time_*"), English without them.
    static TimeUnits Current();
};

// A length of time as people write it, in its two largest units, the smaller left out when it
// is nought: "45 s", "10 min", "4 min 12 s", "1 h 5 min", "2 d 3 h". Nothing left is "0 s".
std::string FormatDuration(int seconds, const TimeUnits& units = TimeUnits::Current());

// A clock that ticks down: "4:12" below an hour, then as a duration without the seconds
// ("1 h 5 min").
std::string FormatCountdown(int seconds, const TimeUnits& units = TimeUnits::Current());

}  // namespace wagtide
