#pragma once

namespace engine {

// Anything a routine can wait for that finishes on its own across frames: a web request, an
// additive scene load. `co_await engine::WaitFor(operation)` resumes on the first frame on which
// IsDone() is true (at once when it already is).
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

}  // namespace engine
