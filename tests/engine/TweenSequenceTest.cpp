#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

// Steps of a quarter second (exact in binary) with a clock, so the trace shows when things
// happened.
class SequenceTest : public ::testing::Test {
  protected:
    Tween Animate(float& property, float end, float seconds) {
        return tweens
            .To([&property] { return property; }, [&property](float v) { property = v; }, end,
                seconds)
            .SetEase(Ease::Linear);
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            now += 0.25;
            tweens.Update(0.25f);
        }
    }
    std::function<void()> Mark(const std::string& what) {
        return [this, what] { trace.push_back(what + "@" + std::to_string(now).substr(0, 4)); };
    }

    engine::TweenManager tweens;
    double now = 0.0;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    std::vector<std::string> trace;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackPlaceEachPartInTime) {
    Sequence s = tweens.NewSequence();
    s.Append(Animate(a, 1.0f, 1.0f).OnStart(Mark("a")));
    s.Join(Animate(b, 1.0f, 0.5f).OnStart(Mark("b")).OnComplete(Mark("b end")));
    s.AppendInterval(0.5);
    s.AppendCallback(Mark("callback"));
    s.Append(Animate(d, 1.0f, 1.0f).OnStart(Mark("d")));
    s.Insert(0.25, Animate(c, 1.0f, 0.25f).OnStart(Mark("c")));
    s.OnComplete(Mark("sequence end"));
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);

    Step(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@0.25", "b@0.25", "c@0.25", "b end@0.50",
                                               "callback@1.50", "d@1.50", "sequence end@2.50"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, ANestedTweenTakesItsStartValueWhenTheSequenceReachesIt) {
    Sequence s = tweens.NewSequence();
    s.Append(Animate(a, 5.0f, 1.0f));
    s.Append(Animate(a, 10.0f, 1.0f));
    Step(4);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(2);
    EXPECT_FLOAT_EQ(a, 7.5f);  // halfway from 5, where the first tween left it
    Step(2);
    EXPECT_FLOAT_EQ(a, 10.0f);
}

TEST_F(SequenceTest, TheSequenceEaseMapsItsWholeTimeline) {
    Sequence s = tweens.NewSequence();
    s.Append(Animate(a, 1.0f, 1.0f));
    s.SetEase(Ease::InQuad);
    Step(2);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, AnEndlessYoyoPulseGoesBackAndForthAndRewindsToRest) {
    // A pause and a growth to 1.3, eased InOutCubic as a whole, back and forth forever.
    float scale = 1.0f;
    Sequence pulse = tweens.NewSequence();
    pulse.AppendInterval(1.0);
    pulse.Append(Animate(scale, 1.3f, 1.0f));
    pulse.SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);

    Step(4);  // 1 s: InOutCubic(0.5) = 0.5 of the timeline: the pause just ends
    EXPECT_FLOAT_EQ(scale, 1.0f);
    Step(4);  // 2 s: grown
    EXPECT_FLOAT_EQ(scale, 1.3f);
    Step(2);  // 2.5 s: on the way back; timeline at 2 * InOutCubic(0.75) = 1.875
    EXPECT_NEAR(scale, 1.0f + 0.3f * 0.875f, 1e-5);
    Step(6);  // 4 s: back at rest
    EXPECT_FLOAT_EQ(scale, 1.0f);
    Step(8);  // 6 s: grown again
    EXPECT_FLOAT_EQ(scale, 1.3f);
    EXPECT_TRUE(pulse.IsActive());

    pulse.Rewind();
    EXPECT_FLOAT_EQ(scale, 1.0f);
    pulse.Kill();
    Step(4);
    EXPECT_FLOAT_EQ(scale, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndNestedTweensFromTheirStartValues) {
    a = 2.0f;
    Sequence s = tweens.NewSequence();
    s.AppendCallback(Mark("begin"));
    s.Append(Animate(a, 4.0f, 1.0f).OnStart(Mark("a start")));
    s.AppendCallback(Mark("end"));
    s.SetLoops(2, LoopType::Restart).OnComplete(Mark("done"));

    Step(3);
    EXPECT_FLOAT_EQ(a, 3.5f);
    Step(1);  // exactly one second: the second loop begins
    EXPECT_FLOAT_EQ(a, 2.0f);
    Step(2);
    EXPECT_FLOAT_EQ(a, 3.0f);  // second loop, halfway from the first loop's start value
    Step(4);
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0.25", "a start@0.25", "end@1.00",
                                               "begin@1.00", "end@2.00", "done@2.00"}));
}

TEST_F(SequenceTest, KillFiresNothingAndCompleteRunsTheRestOfTheTimeline) {
    Sequence killed = tweens.NewSequence();
    killed.Append(Animate(a, 1.0f, 1.0f));
    killed.AppendCallback(Mark("killed callback"));
    killed.OnComplete(Mark("killed done"));

    Sequence completed = tweens.NewSequence();
    completed.Append(Animate(b, 1.0f, 1.0f));
    completed.AppendCallback(Mark("completed callback"));
    completed.Append(Animate(c, 2.0f, 1.0f));
    completed.OnComplete(Mark("completed done"));

    Step(2);
    killed.Kill();
    completed.Complete();
    Step(8);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 2.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"completed callback@0.50", "completed done@0.50"}));
}

TEST_F(SequenceTest, ASequenceDiesSilentlyWhenATargetOfItsTweensIsGone) {
    auto owner = std::make_unique<engine::Lifetime>();
    Sequence s = tweens.NewSequence();
    s.Append(Animate(a, 1.0f, 1.0f));
    s.Append(Animate(b, 1.0f, 1.0f).SetTarget(owner->Ref()));
    s.AppendCallback(Mark("callback"));
    s.OnComplete(Mark("done"));
    Step(2);
    owner.reset();
    Step(10);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ANestedTweenIsDrivenOnlyByItsSequence) {
    engine::LogCapture log;
    Sequence s = tweens.NewSequence();
    s.AppendInterval(1.0);
    s.Append(Animate(a, 1.0f, 1.0f).SetLoops(-1));
    EXPECT_TRUE(log.ContainsError("endless loops"));
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Step(4);
    EXPECT_FLOAT_EQ(a, 0.0f);  // not moved by the manager during the sequence's pause
    Step(8);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequencesNestInSequences) {
    Sequence inner = tweens.NewSequence();
    inner.Append(Animate(a, 1.0f, 0.5f));
    inner.AppendCallback(Mark("inner end"));
    Sequence outer = tweens.NewSequence();
    outer.AppendInterval(0.5);
    outer.Append(inner);
    outer.Append(Animate(b, 1.0f, 0.5f));
    outer.OnComplete(Mark("outer end"));
    Step(6);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner end@1.00", "outer end@1.50"}));
}

TEST_F(SequenceTest, ACallbackMayAddToItsOwnSequenceWhileItPlays) {
    Sequence s = tweens.NewSequence();
    s.Append(Animate(a, 1.0f, 0.5f));
    s.AppendCallback([&] {
        trace.push_back("growing");
        for (int i = 0; i < 8; ++i) s.AppendCallback(Mark("added"));
    });
    s.Append(Animate(b, 1.0f, 0.5f));
    Step(4);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    std::vector<std::string> expected{"growing"};
    expected.insert(expected.end(), 8, "added@1.00");
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATutorialCursorLoopLastsItsPartsAndRestartsFromItsCallback) {
    // move to start 0.5 s, tap (two halves of 1 s), drag 1.5 s, tap half 0.5 s, then again.
    float x = 0.0f, scale = 1.0f;
    int loops = 0;
    std::function<void()> build = [&] {
        ++loops;
        Sequence cursor = tweens.NewSequence();
        cursor.Append(Animate(x, 0.0f, 0.5f));
        cursor.Append(Animate(scale, 1.3f, 0.5f));
        cursor.Append(Animate(scale, 1.0f, 0.5f));
        cursor.Append(Animate(x, 100.0f, 1.5f));
        cursor.Append(Animate(scale, 1.3f, 0.5f).OnComplete(build));
    };
    build();
    Step(14);  // 3.5 s
    EXPECT_EQ(loops, 2);
    EXPECT_FLOAT_EQ(x, 100.0f);
    Step(2);  // the new loop moves the cursor back to the start
    EXPECT_FLOAT_EQ(x, 0.0f);
}

}  // namespace
