#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

// The return type of a routine: a C++20 coroutine that the routine runner resumes once a frame
// when its wait is over.
//
//   engine::Routine Blink(Image& image) {
//       for (;;) {
//           image.SetVisible(!image.Visible());
//           co_await engine::WaitSeconds(0.3);
//       }
//   }
//   engine::Routines().Start(object.Ref(), Blink(image));
//
// Take parameters by value (or by reference only to what outlives the routine): the frame keeps
// references past the call that made it, so a reference to a temporary dangles at the first wait.
// A routine does nothing until it is started; Start runs it synchronously up to its first wait.
// Inside a routine, `co_await Other()` runs another routine to its end before going on (the
// nested routine starts at once and shares the waits, host and handle of the outer one). An
// exception that leaves a nested routine is thrown again at its `co_await`.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // The started routine this frame runs for; set when it is started or awaited.
        RoutineState* state = nullptr;
        // The outer routine waiting for this nested one, if any.
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    // Runs a nested routine inside this one: `co_await Child();`.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        Handle await_suspend(Handle outer) const noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to its new owner (the runner).
    Handle Release() { return std::exchange(handle_, {}); }

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace engine
