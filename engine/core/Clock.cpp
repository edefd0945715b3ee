/*
 * Turns Unix time and a UTC offset into whole seconds, local midnight and calendar fields, and
 * reads the system's steady and wall clocks.
 */
#include "engine/core/Clock.h"

#include <cmath>

namespace engine {

std::int64_t WallClock::UnixSeconds() const {
    return static_cast<std::int64_t>(std::floor(UnixTime()));
}

std::int64_t WallClock::LocalMidnight() const {
    std::int64_t local = UnixSeconds() + UtcOffsetSeconds();
    std::int64_t day = local / 86400;
    // Division truncates toward zero, so times before 1970 need one day less: local = -1 gives 0,
    // corrected to day -1.
    if (local < 0 && local % 86400 != 0) --day;
    return day * 86400 - UtcOffsetSeconds();
}

std::tm WallClock::LocalDateTime() const {
    // The offset is already added, so gmtime_r must not apply a zone again.
    std::time_t local = static_cast<std::time_t>(UnixSeconds() + UtcOffsetSeconds());
    std::tm out{};
    gmtime_r(&local, &out);
    return out;
}

SteadyGameClock::SteadyGameClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyGameClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double SystemWallClock::UnixTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemWallClock::UtcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
