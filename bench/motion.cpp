// Cost of one frame of the motion layer: advancing many tweens and sequences, and ticking many
// waiting routines. Prints the time per Update / Tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenManager.h"

namespace {

// Endless pulses (as merge hints) and shakes over a board of values.
void BM_TweenUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::TweenManager tweens;
    std::vector<engine::Vec2> scales(static_cast<std::size_t>(count), engine::Vec2{1.0f, 1.0f});
    for (int i = 0; i < count; ++i) {
        engine::Vec2* s = &scales[static_cast<std::size_t>(i)];
        auto get = [s] { return *s; };
        auto set = [s](engine::Vec2 v) { *s = v; };
        if (i % 2 == 0) {
            engine::Sequence pulse = tweens.NewSequence();
            pulse.AppendInterval(1.0);
            pulse.Append(tweens.To(get, set, engine::Vec2{1.3f, 1.3f}, 1.0f));
            pulse.SetEase(engine::Ease::InOutCubic).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            tweens.To(get, set, engine::Vec2{1.2f, 1.2f}, 0.15f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutQuad);
        }
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(scales.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(63)->Arg(500);

engine::Routine Ticker(int& passes) {
    for (;;) {
        ++passes;
        co_await engine::WaitSeconds(1.0);
    }
}

// Routines that mostly wait: a frame checks every wait and resumes the few that are due.
void BM_RoutineTick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::ManualClock clock;
    engine::RoutineRunner runner;
    runner.SetClock(&clock);
    int passes = 0;
    for (int i = 0; i < count; ++i) runner.Start(Ticker(passes));
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        runner.Tick();
    }
    benchmark::DoNotOptimize(passes);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineTick)->Arg(10)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
