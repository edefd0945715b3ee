#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace wagtide {

// Play time of one day: the lengths in seconds of that day's sessions, in call order.
class PlayerSessionData {
  public:
    std::int64_t DayInUnix = 0;
    std::optional<std::vector<std::int64_t>> SessionLength = std::vector<std::int64_t>{};

    bool operator==(const PlayerSessionData&) const = default;
};

}  // namespace wagtide
