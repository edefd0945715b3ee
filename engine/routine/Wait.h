#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"

namespace engine {

// The waits a routine can `co_await`. They only work inside an engine::Routine.

// Resumes on the first frame on which the runner's game clock has advanced by `seconds` since
// the wait began (a small tolerance absorbs rounding of summed frame times). Always lasts at
// least until the next frame, also for zero or negative seconds.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds; otherwise tests it once a frame and resumes
// on the first frame on which it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;

    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits for an operation to report done. The reference form needs the operation to outlive the
// wait; the shared form keeps it alive.
struct WaitFor {
    explicit WaitFor(const AsyncOperation& op) : operation(&op) {}
    explicit WaitFor(std::shared_ptr<const AsyncOperation> op)
        : operation(op.get()), keepAlive(std::move(op)) {}
    const AsyncOperation* operation;
    std::shared_ptr<const AsyncOperation> keepAlive;

    bool await_ready() const { return operation == nullptr || operation->IsDone(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits for anything that reports IsDone() (an additive scene load), kept alive meanwhile.
template <typename Operation>
requires requires(const Operation& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
}
WaitUntil WaitUntilDone(std::shared_ptr<Operation> operation) {
    return WaitUntil([operation] { return operation == nullptr || operation->IsDone(); });
}

// `co_await operation;` for any AsyncOperation.
inline WaitFor operator co_await(const AsyncOperation& operation) {
    return WaitFor(operation);
}

}  // namespace engine
