#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/routine/RoutineState.h"

namespace engine {
namespace {

// Rethrowing is how the message is read out of an exception_ptr, so error must not be null.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// The handle holds a plain pointer to the runner, so the runner must outlive calls made through
// it. An ended routine is simply no longer found by its id.
bool RoutineHandle::Running() const {
    return runner_ != nullptr && runner_->IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (runner_ != nullptr) runner_->Stop(*this);
}

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() {
    // Destroying a frame runs its locals' destructors, which may stop routines (or try to start
    // one): the list is walked by index and never swept from here on.
    closing_ = true;
    ++busy_;
    for (std::size_t i = 0; i < routines_.size(); ++i) Finish(*routines_[i]);
}

RoutineHandle RoutineRunner::Start(const LifetimeRef& host, Routine routine) {
    // Returning here destroys the unstarted frame along with the routine parameter.
    if (!host.Alive()) return {};
    return Launch(true, host, std::move(routine));
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    return Launch(false, {}, std::move(routine));
}

RoutineHandle RoutineRunner::Launch(bool hasHost, const LifetimeRef& host, Routine routine) {
    if (!routine.Valid() || closing_) return {};
    auto owned = std::make_unique<RoutineState>();
    RoutineState& state = *owned;
    state.runner = this;
    state.id = nextId_++;
    // Release empties the Routine, so from here on Finish alone destroys the frame.
    state.root = routine.Release();
    state.root.promise().state = &state;
    state.resumePoint = state.root;
    state.hasHost = hasHost;
    state.host = host;
    // Listed before the first resume, so the routine can already be found by id while its body
    // runs.
    routines_.push_back(std::move(owned));
    // Built before resuming because the sweep below deletes the record of a routine that ended
    // without waiting. The handle then reports not running.
    RoutineHandle handle(this, state.id);
    Resume(state);
    SweepWhenIdle();
    return handle;
}

void RoutineRunner::Resume(RoutineState& state) {
    std::coroutine_handle<> point = std::exchange(state.resumePoint, {});
    state.wait = RoutineWait::None;
    state.predicate = nullptr;
    state.operation = nullptr;
    state.operationKeepAlive.reset();
    state.running = true;
    point.resume();
    state.running = false;
    if (state.root.done()) {
        if (state.root.promise().exception) {
            Log::Error("a routine stopped on an exception: " +
                       Describe(state.root.promise().exception));
        }
        Finish(state);
    } else if (state.stopRequested) {
        Finish(state);
    }
}

// An empty predicate or null operation counts as over, so it cannot block the routine forever. The
// predicate may throw; Tick handles that.
bool RoutineRunner::WaitIsOver(RoutineState& state) {
    switch (state.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return Now() >= state.deadline;
        case RoutineWait::Predicate:
            return !state.predicate || state.predicate();
        case RoutineWait::Operation:
            return state.operation == nullptr || state.operation->IsDone();
        case RoutineWait::None:
            return false;
    }
    return false;
}

void RoutineRunner::Tick() {
    if (ticking_) {
        Log::Error("the routines were advanced from inside a routine; that call does nothing");
        return;
    }
    ticking_ = true;
    ++busy_;
    ++frame_;
    // Routines started during this tick are appended and left for the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || state.running || state.suspendedOnFrame >= frame_) continue;
        if (state.hasHost && !state.host.Alive()) {
            Finish(state);
            continue;
        }
        // The wait's test is code of the routine: while it runs, stopping the routine (a scene
        // change) only flags it, so the test and the frame it reads stay alive until it returns.
        bool over = false;
        state.running = true;
        try {
            over = WaitIsOver(state);
        } catch (...) {
            state.running = false;
            Log::Error("a routine stopped on an exception while it waited: " +
                       Describe(std::current_exception()));
            Finish(state);
            continue;
        }
        state.running = false;
        if (state.stopRequested) {
            Finish(state);
        } else if (over) {
            Resume(state);
        }
    }
    ticking_ = false;
    --busy_;
    SweepWhenIdle();
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    RoutineState* state = Find(handle.Id());
    if (state == nullptr || state->finished) return;
    // A coroutine frame may not be destroyed while it executes; Resume or Tick sees the flag once
    // control is back and finishes it there.
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(*state);
    SweepWhenIdle();
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    const RoutineState* state = Find(handle.Id());
    return state != nullptr && !state->finished && !state->stopRequested;
}

// Routines started without a host are left alone, even when the given reference is an empty one.
void RoutineRunner::StopAll(const LifetimeRef& host) {
    // Index loop: destroying a frame may start or stop other routines.
    ++busy_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || !state.hasHost || !(state.host == host)) continue;
        if (state.running) {
            state.stopRequested = true;
        } else {
            Finish(state);
        }
    }
    --busy_;
    SweepWhenIdle();
}

void RoutineRunner::StopAll() {
    ++busy_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished) continue;
        if (state.running) {
            state.stopRequested = true;
        } else {
            Finish(state);
        }
    }
    --busy_;
    SweepWhenIdle();
}

// The clock is not owned. Pending second waits hold absolute deadlines, so after a switch they are
// compared with the new clock's time.
void RoutineRunner::SetClock(const GameClock* clock) {
    clock_ = clock;
}

double RoutineRunner::Now() const {
    return clock_ != nullptr ? clock_->Now() : ownClock_.Now();
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

void RoutineRunner::Finish(RoutineState& state) {
    if (state.finished) return;
    // Set before the frame is destroyed, so a destructor that stops this same routine finds it
    // finished and cannot destroy the frame twice.
    state.finished = true;
    state.predicate = nullptr;
    state.operation = nullptr;
    state.operationKeepAlive.reset();
    // Destroying the outer frame destroys the nested routines it owns; their locals' destructors
    // may start or stop routines, which only append to or flag the list.
    Routine::Handle root = std::exchange(state.root, {});
    // Holds off the sweep in nested Stop calls, which could otherwise delete this record or shift
    // the list under a caller's loop.
    ++busy_;
    if (root) root.destroy();
    --busy_;
}

// Ids start at 1, so 0 marks an empty handle.
RoutineState* RoutineRunner::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& state : routines_) {
        if (state->id == id) return state.get();
    }
    return nullptr;
}

void RoutineRunner::SweepWhenIdle() {
    if (busy_ > 0) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return s->finished; }),
                    routines_.end());
}

RoutineRunner& Routines() {
    static RoutineRunner runner;
    return runner;
}

}  // namespace engine
