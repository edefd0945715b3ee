#pragma once

#include <cstdint>
#include <string>

namespace wagtide::server {

// One form upload as stored: the statistics snapshot or feedback text and its device tag.
struct Upload {
    std::int64_t id = 0;
    // Arrival time, Unix milliseconds (UTC).
    std::int64_t receivedAtMs = 0;
    std::string remoteAddress;
    std::string deviceId;
    std::string event;
};

}  // namespace wagtide::server
