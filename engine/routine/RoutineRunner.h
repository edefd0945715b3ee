#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineRunner;
struct RoutineState;

// Names one started routine. Stays safe to use after the routine ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    RoutineHandle(RoutineRunner* runner, std::uint64_t id) : runner_(runner), id_(id) {}

    bool Running() const;
    void Stop() const;
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

  private:
    RoutineRunner* runner_ = nullptr;
    std::uint64_t id_ = 0;
};

// Resumes routines whose wait is over, once a frame. The frame loop calls Tick() after the game
// clock advanced. A routine belongs to a host (a scene object's lifetime): when the host is gone
// the routine's frame is destroyed on the next tick without resuming it. An exception that leaves
// a routine is logged as an error and ends that routine only.
class RoutineRunner {
  public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Starts the routine for a host and runs it at once up to its first wait. A host that is
    // already gone starts nothing, nor does a runner that is being destroyed.
    RoutineHandle Start(const LifetimeRef& host, Routine routine);
    // Starts a routine that belongs to no scene object; it runs until it ends or is stopped.
    RoutineHandle Start(Routine routine);

    // One frame: resumes, in the order they were started, the routines whose wait is over.
    // Routines started or suspended during this tick wait at least for the next one.
    void Tick();

    // Stops a routine: its frame is destroyed and it never resumes. A routine that stops itself
    // ends at its next suspension point.
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;
    // Stops every routine of the host.
    void StopAll(const LifetimeRef& host);
    // Stops every routine (a scene change or a test's clean start).
    void StopAll();

    // The game clock that WaitSeconds reads; nullptr selects the runner's own steady clock.
    void SetClock(const GameClock* clock);
    double Now() const;
    std::uint64_t FrameNumber() const { return frame_; }
    // Routines started and not yet ended.
    std::size_t Count() const;

  private:
    friend struct WaitSeconds;
    friend struct NextFrame;
    friend struct WaitUntil;
    friend struct WaitFor;

    RoutineHandle Launch(bool hasHost, const LifetimeRef& host, Routine routine);
    void Resume(RoutineState& state);
    bool WaitIsOver(RoutineState& state);
    void Finish(RoutineState& state);
    RoutineState* Find(std::uint64_t id) const;
    void SweepWhenIdle();

    std::vector<std::unique_ptr<RoutineState>> routines_;
    SteadyGameClock ownClock_;
    const GameClock* clock_ = nullptr;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    bool ticking_ = false;
    // Above zero while a loop walks the list; finished records are removed only when idle.
    int busy_ = 0;
    // Set while the runner goes away: nothing starts any more.
    bool closing_ = false;
};

// The process-wide runner that the frame loop ticks.
RoutineRunner& Routines();

}  // namespace engine
