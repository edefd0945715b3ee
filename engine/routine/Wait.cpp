/*
 * Connects co_await to the runner's records. Each wait stores its condition and the coroutine to
 * resume in the routine's shared record, which the runner tests on later ticks. Nested routines
 * borrow the outer routine's record and hand control back to it when they end.
 */
#include "engine/routine/Wait.h"

#include "engine/routine/RoutineRunner.h"
#include "engine/routine/RoutineState.h"

namespace engine {
namespace {

// Rounding of summed frame times (0.1 + 0.1 + 0.1 < 0.3 in binary) must not cost a frame.
constexpr double kTimeTolerance = 1e-9;

// The resume point is the innermost suspended coroutine, so a wait inside a nested routine
// continues there and not in the root. The promise's state must already be set by Launch or by the
// nested awaiter.
RoutineState& Suspend(Routine::Handle routine, RoutineWait wait) {
    RoutineState& state = *routine.promise().state;
    state.resumePoint = routine;
    state.wait = wait;
    state.suspendedOnFrame = state.runner->FrameNumber();
    return state;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    RoutineState& state = Suspend(routine, RoutineWait::Seconds);
    // With the clock at 2.0 and a wait of 0.5, the deadline is 2.499999999.
    state.deadline = state.runner->Now() + seconds - kTimeTolerance;
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    Suspend(routine, RoutineWait::NextFrame);
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    RoutineState& state = Suspend(routine, RoutineWait::Predicate);
    state.predicate = predicate;
}

void WaitFor::await_suspend(Routine::Handle routine) const {
    RoutineState& state = Suspend(routine, RoutineWait::Operation);
    state.operation = operation;
    state.operationKeepAlive = keepAlive;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    std::coroutine_handle<> outer = finished.promise().continuation;
    if (outer) return outer;
    // Without an outer routine, control returns to the runner's resume() call, with the frame
    // still intact for reading its exception.
    return std::noop_coroutine();
}

Routine::Handle Routine::NestedAwaiter::await_suspend(Handle outer) const noexcept {
    child.promise().state = outer.promise().state;
    child.promise().continuation = outer;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

}  // namespace engine
