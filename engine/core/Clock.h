#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {

// Game time: seconds since start, advanced once per frame by the frame loop.
class GameClock {
  public:
    virtual ~GameClock() = default;
    // Seconds of game time since the clock started.
    virtual double Now() const = 0;
};

// The device's wall clock: Unix time and the local time zone.
class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00 UTC, with fraction.
    virtual double UnixTime() const = 0;
    // Offset of local time from UTC in seconds at the current moment (east positive).
    virtual int UtcOffsetSeconds() const = 0;

    // Whole Unix seconds, fraction dropped. Does not depend on the time zone.
    std::int64_t UnixSeconds() const;
    // Unix seconds of the current local day's midnight.
    std::int64_t LocalMidnight() const;
    // Local calendar time broken down (year, month, day, hour, ...).
    std::tm LocalDateTime() const;
};

// The real clocks for play.
class SteadyGameClock final : public GameClock {
  public:
    SteadyGameClock();
    double Now() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

class SystemWallClock final : public WallClock {
  public:
    double UnixTime() const override;
    int UtcOffsetSeconds() const override;
};

// One clock for tests and the scripted driver: game time and wall time advance together, so a
// three-hour recharge runs in microseconds and every result is repeatable. The time zone is
// injected as a fixed offset.
class ManualClock final : public GameClock, public WallClock {
  public:
    explicit ManualClock(double unixStart = 1767225600.0 /* 2026-01-01 00:00 UTC */,
                         int utcOffsetSeconds = 0)
        : unix_(unixStart), offset_(utcOffsetSeconds) {}

    void Advance(double seconds) {
        game_ += seconds;
        unix_ += seconds;
    }
    void SetUnixTime(double unixTime) { unix_ = unixTime; }
    void SetUtcOffset(int seconds) { offset_ = seconds; }

    double Now() const override { return game_; }
    double UnixTime() const override { return unix_; }
    int UtcOffsetSeconds() const override { return offset_; }

  private:
    double game_ = 0.0;
    double unix_;
    int offset_;
};

}  // namespace engine
