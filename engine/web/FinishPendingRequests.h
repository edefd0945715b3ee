#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

class Web;

// Polls the web service until every request in flight has finished or `limit` of real time has
// passed, whichever comes first; returns how many were still in flight at the end. The process
// calls it on its way out, so that what the last pause sent (the statistics, a feedback message)
// arrives, as a phone lets a backgrounded app finish its transfers.
std::size_t FinishPendingRequests(Web& web, std::chrono::milliseconds limit);

}  // namespace engine
