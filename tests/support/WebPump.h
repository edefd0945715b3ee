#pragma once

#include "engine/web/Web.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Polls the web service as the frame loop would until the condition holds or the wall-clock
// limit passes; returns whether the condition held.
inline bool PumpUntil(engine::Web& web, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
