#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec2;

// A manager of its own and a float property with a trace of callbacks.
class TweenTest : public ::testing::Test {
  protected:
    Tween Animate(float end, float seconds) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    // Steps `frames` updates of dt seconds.
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) tweens.Update(dt);
    }
    std::function<void()> Mark(std::string what) {
        return [this, what] { trace.push_back(what); };
    }

    engine::TweenManager tweens;
    float value = 0.0f;
    std::vector<std::string> trace;
};

TEST_F(TweenTest, ReachesTheEndValueAndCompletesOnce) {
    Animate(10.0f, 1.0f).SetEase(Ease::Linear).OnStart(Mark("start")).OnComplete(Mark("done"));
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tweens.Update(0.6f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Run(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "done"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, NothingMovesBeforeTheFirstUpdateAfterCreation) {
    value = 3.0f;
    auto tween = Animate(10.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.HasStarted());
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayIsOverNotAtCreation) {
    value = 0.0f;
    Animate(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).OnStart(Mark("start"));
    tweens.Update(0.5f);
    EXPECT_TRUE(trace.empty());
    value = 6.0f;  // changed by someone else while the tween waits
    tweens.Update(0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 6.0f);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 8.0f);  // halfway from 6, not from 0
}

TEST_F(TweenTest, RelativeAndFrom) {
    value = 4.0f;
    Animate(2.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    Run(11);
    EXPECT_FLOAT_EQ(value, 6.0f);

    value = 4.0f;
    Animate(0.0f, 1.0f).From().SetEase(Ease::Linear);
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);  // from 0 back to where it was
    Run(10);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float expectedEnd;
        float expectedAfterOneAndAHalfLoops;
    };
    // From 1 to 3 in 1 second, linear.
    const Case cases[] = {
        {2, LoopType::Restart, 3.0f, 2.0f},     {3, LoopType::Restart, 3.0f, 2.0f},
        {2, LoopType::Yoyo, 1.0f, 2.0f},        {3, LoopType::Yoyo, 3.0f, 2.0f},
        {2, LoopType::Incremental, 5.0f, 4.0f}, {3, LoopType::Incremental, 7.0f, 4.0f},
    };
    for (const auto& c : cases) {
        engine::TweenManager manager;
        float v = 1.0f;
        int completions = 0;
        manager.To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        manager.Update(1.5f);
        EXPECT_NEAR(v, c.expectedAfterOneAndAHalfLoops, 1e-4) << c.loops;
        for (int i = 0; i < 50; ++i) manager.Update(0.1f);
        EXPECT_NEAR(v, c.expectedEnd, 1e-4) << c.loops << " loops of type " << int(c.type);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndNeverComplete) {
    auto tween = Animate(-350.0f, 1.0f)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental)
                     .OnComplete(Mark("done"));
    Run(25);  // 2.5 seconds: two and a half turns
    EXPECT_NEAR(value, -875.0f, 1e-2);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    Run(5);
    EXPECT_NEAR(value, -875.0f, 1e-2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, KillStopsWithoutCompletionAndCompleteJumpsToTheEnd) {
    auto killed = Animate(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Mark("killed done"));
    tweens.Update(0.5f);
    killed.Kill();
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(killed.IsActive());

    auto completed = Animate(20.0f, 1.0f).SetDelay(5.0f).OnComplete(Mark("completed done"));
    tweens.Update(0.5f);  // still in its delay
    completed.Complete();
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_TRUE(completed.IsComplete());
    completed.Complete();
    EXPECT_EQ(trace, (std::vector<std::string>{"completed done"}));
}

TEST_F(TweenTest, RewindGoesBackToTheStartValueAndPauses) {
    value = 2.0f;
    auto tween = Animate(10.0f, 1.0f).SetEase(Ease::Linear).OnStart(Mark("start"));
    tweens.Update(0.5f);
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 2.0f);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    tween.Play();
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneDiesSilently) {
    auto owner = std::make_unique<engine::Lifetime>();
    int writes = 0;
    tweens.To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f)
        .SetTarget(owner->Ref())
        .OnComplete(Mark("done"))
        .OnUpdate(Mark("update"));
    tweens.Update(0.1f);
    EXPECT_EQ(writes, 1);
    owner.reset();
    Run(20);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"update"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetByIdAndAll) {
    engine::Lifetime a, b;
    float other = 0.0f;
    auto onA = Animate(10.0f, 1.0f).SetTarget(a.Ref()).OnComplete(Mark("a done"));
    auto onB = tweens.To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
                   .SetTarget(b.Ref())
                   .SetId("bar")
                   .OnComplete(Mark("b done"));
    EXPECT_TRUE(tweens.IsTweening(a.Ref()));
    EXPECT_EQ(tweens.KillTweensOf(a.Ref()), 1);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_EQ(tweens.KillById("bar", true), 1);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"b done"}));

    Animate(1.0f, 1.0f);
    Animate(2.0f, 1.0f).SetLoops(-1);
    EXPECT_EQ(tweens.KillAll(), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensDuringAnUpdate) {
    float second = 0.0f;
    Tween follow;
    Animate(1.0f, 0.5f).OnComplete([&] {
        follow = tweens.To([&] { return second; }, [&](float v) { second = v; }, 5.0f, 0.5f);
        tweens.KillAll();
    });
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(follow.IsActive());  // KillAll ran after it was made
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(second, 0.0f);
}

TEST_F(TweenTest, ACompletionCallbackMayDestroyTheHandleThatCompletedIt) {
    // A view completes its tween on close, and the completion removes the view.
    struct View {
        Tween tween;
    };
    auto view = std::make_unique<View>();
    view->tween = Animate(1.0f, 1.0f).OnComplete([&] {
        view.reset();
        trace.push_back("view removed");
    });
    view->tween.Complete();
    EXPECT_EQ(view, nullptr);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"view removed"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    engine::LogCapture log;
    float other = 0.0f;
    Animate(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("bad label"); });
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Run(12);
    EXPECT_TRUE(log.ContainsError("bad label"));
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, UnknownEaseNameIsLoggedAndKeepsTheEase) {
    engine::LogCapture log;
    Animate(1.0f, 1.0f).SetEase("Wobbly");
    EXPECT_TRUE(log.ContainsError("Wobbly"));
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, engine::EaseValue(engine::kDefaultEase, 0.5f));
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::EaseValue(ease, 0.0f), 0.0f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EaseValue(ease, 1.0f), 1.0f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    }
    EXPECT_EQ(engine::EaseValue(Ease::InQuad, -1.0f), 0.0f);
    EXPECT_EQ(engine::EaseValue(Ease::InQuad, 2.0f), 1.0f);
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5)
            << engine::EaseName(c.ease) << " at " << c.t;
    }
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_EQ(engine::EaseFromName("inoutquad"), Ease::InOutQuad);
    EXPECT_FALSE(engine::EaseFromName("Wobbly").has_value());
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
