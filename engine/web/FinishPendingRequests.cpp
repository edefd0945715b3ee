#include "engine/web/FinishPendingRequests.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/web/Web.h"

namespace engine {

std::size_t FinishPendingRequests(Web& web, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    web.Poll();
    while (web.PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        web.Poll();
    }
    const std::size_t left = web.PendingCount();
    if (left > 0)
        Log::Error(std::to_string(left) + " web request(s) still in flight after " +
                   std::to_string(limit.count()) + " ms at exit; they are dropped");
    return left;
}

}  // namespace engine
