#pragma once

#include "server/Upload.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wagtide::server {

inline constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

// UTC day number (days since 1970-01-01) of a moment in Unix milliseconds.
inline std::int64_t DayOf(std::int64_t unixMs) {
    return unixMs >= 0 ? unixMs / kMsPerDay : -((-unixMs + kMsPerDay - 1) / kMsPerDay);
}

// What the dashboard reads from one upload: a statistics snapshot of a save, or a feedback
// message. Anything unreadable in a save is left at its default; a save that is not a JSON
// object at all is Unreadable.
struct UploadFacts {
    enum class Kind { Statistics, Feedback, Unreadable };
    Kind kind = Kind::Unreadable;
    // The recovery id the device tag (or else the save) carries.
    std::string device;
    std::int64_t day = 0;  // of arrival

    int level = 0;
    std::vector<bool> tutorialSteps;
    // Restored map nodes as area * 1000 + node.
    std::vector<int> nodesRestored;
    int areasOpen = 0;
    int hearts = 0;  // the player's own puppy
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    double playMinutes = 0;
    // Unix seconds of each recorded in-app purchase, in the save's order.
    std::vector<std::int64_t> purchaseTimes;
    // Advertisements watched since the shop's last daily reset (energy rewards and daily
    // offers bought with an advertisement), and that reset's time.
    std::int64_t shopReset = 0;
    int adsToday = 0;

    std::string message;  // feedback
};

UploadFacts ReadUploadFacts(const Upload& upload);

// A value's bucket on a scale of quarter octaves: 0 for nothing, then 1 + floor(4 log2 v), so
// that a bucket's values lie within about 19 % of each other.
int ValueBucket(double value);
// The middle of a bucket's range (0 for bucket 0).
double BucketValue(int bucket);

// The device id as shown on the page: its first characters only.
std::string ShortDevice(const std::string& device);

}  // namespace wagtide::server
