#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineRunner;

// What a started routine is waiting for.
enum class RoutineWait { None, NextFrame, Seconds, Predicate, Operation };

// The runner's record of one started routine (the outer coroutine and whichever nested routine
// is suspended). Only the runner and the waits touch it.
struct RoutineState {
    RoutineRunner* runner = nullptr;
    std::uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;
    bool hasHost = false;
    LifetimeRef host;

    RoutineWait wait = RoutineWait::None;
    double deadline = 0.0;
    std::function<bool()> predicate;
    const AsyncOperation* operation = nullptr;
    std::shared_ptr<const AsyncOperation> operationKeepAlive;
    // The runner's frame number when the routine last suspended: it is not resumed again on
    // that same frame.
    std::uint64_t suspendedOnFrame = 0;

    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace engine
