#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"

namespace {

using engine::Routine;

// A runner on a manual clock; Frame() advances the clock and ticks, as the frame loop does.
class RoutineTest : public ::testing::Test {
  protected:
    RoutineTest() { runner.SetClock(&clock); }

    void Frame(double dt = 0.1) {
        clock.Advance(dt);
        runner.Tick();
    }

    engine::ManualClock clock;
    engine::RoutineRunner runner;
    engine::Lifetime host;
    std::vector<std::string> trace;
};

Routine WaitThenMark(std::vector<std::string>& trace, double seconds) {
    trace.push_back("before");
    co_await engine::WaitSeconds(seconds);
    trace.push_back("after");
}

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    runner.Start(host.Ref(), WaitThenMark(trace, 0.3));
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrPastTheDeadline) {
    struct Case {
        double seconds;
        double frameTime;
        int expectedFrames;
    };
    // 0.1 summed three times is a hair below 0.3 in binary; the wait must still end on frame 3.
    const Case cases[] = {
        {0.3, 0.1, 3}, {0.3, 0.25, 2}, {1.0, 1.0 / 60.0, 60}, {0.0, 0.5, 1}, {2.0, 0.7, 3}};
    for (const auto& c : cases) {
        engine::ManualClock caseClock;
        engine::RoutineRunner caseRunner;
        caseRunner.SetClock(&caseClock);
        std::vector<std::string> caseTrace;
        caseRunner.Start(WaitThenMark(caseTrace, c.seconds));
        int frames = 0;
        while (caseTrace.size() < 2 && frames < 1000) {
            caseClock.Advance(c.frameTime);
            caseRunner.Tick();
            ++frames;
        }
        EXPECT_EQ(frames, c.expectedFrames) << "wait " << c.seconds << " at " << c.frameTime;
    }
}

Routine Ticker(std::vector<double>& at, const engine::RoutineRunner& runner) {
    for (int i = 0; i < 3; ++i) {
        at.push_back(runner.Now());
        co_await engine::WaitSeconds(1.0);
    }
    at.push_back(runner.Now());
}

TEST_F(RoutineTest, EachWaitCountsFromWhenItBegan) {
    std::vector<double> at;
    runner.Start(host.Ref(), Ticker(at, runner));
    for (int i = 0; i < 40; ++i) Frame(0.25);
    EXPECT_EQ(at, (std::vector<double>{0.0, 1.0, 2.0, 3.0}));
}

Routine FrameCounter(int& count) {
    for (;;) {
        ++count;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, NextFrameResumesOncePerTickAndNotInTheTickThatStartedIt) {
    int count = 0;
    runner.Start(host.Ref(), FrameCounter(count));
    EXPECT_EQ(count, 1);
    Frame();
    EXPECT_EQ(count, 2);
    Frame(0.0);
    EXPECT_EQ(count, 3);
}

Routine StartsAnother(engine::RoutineRunner& runner, engine::LifetimeRef host, int& count) {
    co_await engine::NextFrame();
    runner.Start(host, FrameCounter(count));
}

TEST_F(RoutineTest, ARoutineStartedDuringATickRunsToItsWaitAndResumesNextTick) {
    int count = 0;
    runner.Start(host.Ref(), StartsAnother(runner, host.Ref(), count));
    Frame();
    EXPECT_EQ(count, 1);
    Frame();
    EXPECT_EQ(count, 2);
}

Routine UntilFlag(const bool& flag, std::vector<std::string>& trace) {
    co_await engine::WaitUntil([&] { return flag; });
    trace.push_back("done");
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenTrueAndOtherwiseOnTheFrameItBecomesTrue) {
    bool flag = true;
    runner.Start(host.Ref(), UntilFlag(flag, trace));
    EXPECT_EQ(trace.size(), 1u);

    trace.clear();
    flag = false;
    runner.Start(host.Ref(), UntilFlag(flag, trace));
    Frame();
    Frame();
    EXPECT_TRUE(trace.empty());
    flag = true;
    EXPECT_TRUE(trace.empty());
    Frame();
    EXPECT_EQ(trace.size(), 1u);
}

struct Operation : engine::AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};

Routine AwaitOperation(std::shared_ptr<Operation> op, std::vector<std::string>& trace) {
    co_await *op;
    trace.push_back("loaded");
}

TEST_F(RoutineTest, AwaitsAnAsyncOperationUntilItIsDone) {
    auto op = std::make_shared<Operation>();
    runner.Start(host.Ref(), AwaitOperation(op, trace));
    Frame();
    EXPECT_TRUE(trace.empty());
    op->done = true;
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded"}));
}

// Shaped like an additive scene load: reports IsDone() without deriving from AsyncOperation.
struct SceneLoad {
    bool done = false;
    bool IsDone() const { return done; }
};

Routine AwaitLoad(std::shared_ptr<SceneLoad> load, std::vector<std::string>& trace) {
    co_await engine::WaitUntilDone(std::move(load));
    trace.push_back("scene ready");
}

TEST_F(RoutineTest, WaitsForAnythingThatReportsDone) {
    auto load = std::make_shared<SceneLoad>();
    runner.Start(host.Ref(), AwaitLoad(load, trace));
    Frame();
    EXPECT_TRUE(trace.empty());
    load->done = true;
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"scene ready"}));
}

// Marks its destruction, to see that a stopped routine's frame is destroyed.
struct Guard {
    explicit Guard(std::vector<std::string>& t) : trace(t) {}
    ~Guard() { trace.push_back("frame destroyed"); }
    std::vector<std::string>& trace;
};

Routine GuardedWait(std::vector<std::string>& trace) {
    Guard guard(trace);
    co_await engine::WaitSeconds(1.0);
    trace.push_back("resumed");
}

TEST_F(RoutineTest, HostDestroyedMidWaitDestroysTheFrameWithoutResuming) {
    auto owner = std::make_unique<engine::Lifetime>();
    runner.Start(owner->Ref(), GuardedWait(trace));
    Frame(0.5);
    owner.reset();
    Frame(1.0);
    EXPECT_EQ(trace, (std::vector<std::string>{"frame destroyed"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, StartingForAHostThatIsGoneRunsNothing) {
    engine::Lifetime gone;
    gone.End();
    auto handle = runner.Start(gone.Ref(), WaitThenMark(trace, 1.0));
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, StopByHandleAndStopAllOfAHost) {
    engine::Lifetime other;
    std::vector<std::string> otherTrace;
    auto first = runner.Start(host.Ref(), GuardedWait(trace));
    runner.Start(host.Ref(), GuardedWait(trace));
    auto third = runner.Start(other.Ref(), GuardedWait(otherTrace));

    first.Stop();
    EXPECT_FALSE(first.Running());
    EXPECT_EQ(trace, (std::vector<std::string>{"frame destroyed"}));

    runner.StopAll(host.Ref());
    EXPECT_EQ(trace, (std::vector<std::string>{"frame destroyed", "frame destroyed"}));
    EXPECT_TRUE(third.Running());

    Frame(1.0);
    EXPECT_EQ(otherTrace, (std::vector<std::string>{"resumed", "frame destroyed"}));
    EXPECT_EQ(trace.size(), 2u);
}

Routine StopsItself(engine::RoutineHandle& self, std::vector<std::string>& trace) {
    co_await engine::NextFrame();
    self.Stop();
    trace.push_back("still runs to its next wait");
    co_await engine::NextFrame();
    trace.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    engine::RoutineHandle self;
    self = runner.Start(host.Ref(), StopsItself(self, trace));
    Frame();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"still runs to its next wait"}));
    EXPECT_FALSE(self.Running());
}

Routine Child(std::vector<std::string>& trace, const std::string& name) {
    trace.push_back(name + " start");
    co_await engine::WaitSeconds(0.2);
    trace.push_back(name + " end");
}

Routine Parent(std::vector<std::string>& trace) {
    trace.push_back("parent start");
    co_await Child(trace, "a");
    co_await Child(trace, "b");
    trace.push_back("parent end");
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndShareTheWaits) {
    runner.Start(host.Ref(), Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "a start"}));
    Frame(0.2);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "a start", "a end", "b start"}));
    Frame(0.2);
    EXPECT_EQ(trace.back(), "parent end");
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheNestedOneToo) {
    auto nested = [](std::vector<std::string>& t) -> Routine {
        co_await GuardedWait(t);
        t.push_back("outer resumed");
    };
    auto handle = runner.Start(host.Ref(), nested(trace));
    handle.Stop();
    Frame(2.0);
    EXPECT_EQ(trace, (std::vector<std::string>{"frame destroyed"}));
}

Routine Throws(std::vector<std::string>& trace) {
    co_await engine::NextFrame();
    throw std::runtime_error("broken content");
    trace.push_back("never");
}

Routine CatchesChild(std::vector<std::string>& trace) {
    try {
        co_await Throws(trace);
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    engine::LogCapture log;
    int count = 0;
    runner.Start(host.Ref(), Throws(trace));
    runner.Start(host.Ref(), FrameCounter(count));
    Frame();
    Frame();
    EXPECT_TRUE(log.ContainsError("broken content"));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(RoutineTest, AnExceptionFromANestedRoutineReachesTheOuterOne) {
    runner.Start(host.Ref(), CatchesChild(trace));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"caught broken content"}));
}

// A wait test that changes the scene: it stops every routine, its own among them, and still
// uses what it holds afterwards.
struct SceneChange {
    engine::RoutineRunner& runner;
    std::vector<std::string>& trace;
    const bool& due;
    std::string name = "the next scene, a name too long for a short string";

    bool Run() const {
        if (!due) return false;
        runner.StopAll();
        trace.push_back(name);
        return true;
    }
};

struct SceneChangeOperation : engine::AsyncOperation {
    explicit SceneChangeOperation(SceneChange c) : change(std::move(c)) {}
    bool IsDone() const override { return change.Run(); }
    SceneChange change;
};

Routine AwaitPredicate(std::function<bool()> test, std::vector<std::string>& trace) {
    co_await engine::WaitUntil(std::move(test));
    trace.push_back("resumed");
}

Routine AwaitSharedOperation(std::shared_ptr<const engine::AsyncOperation> operation,
                             std::vector<std::string>& trace) {
    co_await engine::WaitFor(std::move(operation));
    trace.push_back("resumed");
}

TEST_F(RoutineTest, AWaitThatStopsItsOwnRoutineFinishesTestingBeforeTheRoutineEnds) {
    bool due = false;
    const SceneChange change{runner, trace, due};
    const std::function<Routine()> routines[] = {
        [&] { return AwaitPredicate([change] { return change.Run(); }, trace); },
        [&] { return AwaitSharedOperation(std::make_shared<SceneChangeOperation>(change), trace); },
    };
    for (const auto& routine : routines) {
        trace.clear();
        due = false;
        auto handle = runner.Start(host.Ref(), routine());
        Frame();
        due = true;
        Frame();
        Frame();
        EXPECT_EQ(trace, (std::vector<std::string>{change.name}));
        EXPECT_FALSE(handle.Running());
        EXPECT_EQ(runner.Count(), 0u);
    }
}

// Stops the routine it names when it goes away, as a routine that owns a helper routine does.
struct StopsOnExit {
    engine::RoutineHandle routine;
    ~StopsOnExit() { routine.Stop(); }
};

Routine OwnsAHelper(engine::RoutineRunner& runner, int& count) {
    StopsOnExit helper{runner.Start(FrameCounter(count))};
    co_await engine::WaitSeconds(10.0);
}

// Starts a routine when it goes away.
struct StartsOnExit {
    engine::RoutineRunner& runner;
    int& count;
    ~StartsOnExit() { runner.Start(FrameCounter(count)); }
};

Routine StartsAHelperAtItsEnd(engine::RoutineRunner& runner, int& count) {
    StartsOnExit atEnd{runner, count};
    co_await engine::WaitSeconds(10.0);
}

TEST(RoutineRunnerTeardownTest, DestroysEveryFrameEvenWhenTheirLocalsStopOrStartRoutines) {
    std::vector<std::string> trace;
    int helperFrames = 0;
    {
        engine::RoutineRunner runner;
        runner.Start(OwnsAHelper(runner, helperFrames));
        runner.Start(StartsAHelperAtItsEnd(runner, helperFrames));
        runner.Start(GuardedWait(trace));
        runner.Start(OwnsAHelper(runner, helperFrames));
        runner.Start(GuardedWait(trace));
        runner.Tick();
        EXPECT_EQ(helperFrames, 4);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"frame destroyed", "frame destroyed"}));
    // A routine started while the runner goes away does not run.
    EXPECT_EQ(helperFrames, 4);
}

TEST_F(RoutineTest, StoppingARoutineAlsoStopsTheHelperItsFrameOwns) {
    int helperFrames = 0;
    auto owner = runner.Start(host.Ref(), OwnsAHelper(runner, helperFrames));
    runner.Start(host.Ref(), GuardedWait(trace));
    Frame();
    EXPECT_EQ(helperFrames, 2);
    owner.Stop();
    Frame();
    EXPECT_EQ(helperFrames, 2);
    EXPECT_EQ(runner.Count(), 1u);
    runner.StopAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"frame destroyed"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(RoutinesTest, TheProcessWideRunnerIsOne) {
    EXPECT_EQ(&engine::Routines(), &engine::Routines());
}

}  // namespace
