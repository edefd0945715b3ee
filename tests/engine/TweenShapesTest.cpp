#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RichTextReveal.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::RichTextReveal;
using engine::Vec2;

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

TEST(RichTextRevealTest, KeepsEveryTagWholeAndCountsOnlyLetters) {
    struct Case {
        const char* text;
        std::size_t shown;
        const char* expected;
    };
    const Case cases[] = {
        {"Hello", 2, "He"},
        {"<b>Hi</b> there", 1, "<b>H</b>"},
        {"<b>Hi</b> there", 3, "<b>Hi</b> "},
        {"<color=#FF0000>Red</color> and <i>more</i>", 4, "<color=#FF0000>Red</color> <i></i>"},
        {"<size=40>", 0, "<size=40>"},
        {"a < b > c", 3, "a <"},  // a lone '<' followed by a space is a letter
        {"Größe", 3, "Grö"},      // letters, not bytes
        {"🦴🦴🦴", 2, "🦴🦴"},
        {"Done", 10, "Done"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichTextReveal::Reveal(c.text, c.shown, true), c.expected) << c.text;
    }
    EXPECT_EQ(RichTextReveal::LetterCount("<b>Hi</b> there", true), 8u);
    EXPECT_EQ(RichTextReveal::LetterCount("<b>Hi</b>", false), 9u);
    EXPECT_EQ(RichTextReveal::Reveal("<b>Hi</b>", 4, false), "<b>H");
}

TEST(RichTextRevealTest, ScramblingShowsRandomDigitsForLettersNotYetShown) {
    engine::SeededRandom random(7);
    std::string text = RichTextReveal::Reveal("<b>99</b> %", 1, true, &random);
    ASSERT_EQ(text.size(), std::string("<b>99</b> %").size());
    EXPECT_EQ(text.substr(0, 4), "<b>9");
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[4])));
    EXPECT_EQ(text.substr(5, 5), "</b> ");
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[10])));
}

TEST(TextTweenTest, TypesOverTheDurationAndEndsWithTheWholeText) {
    engine::TweenManager tweens;
    std::string label = "old";
    std::vector<std::string> seen;
    tweens
        .Text(
            [&](const std::string& t) {
                label = t;
                seen.push_back(t);
            },
            "<b>Tap</b> me", 4.0f)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) tweens.Update(1.0f);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"<b>T</b>", "<b>Tap</b>", "<b>Tap</b> ", "<b>Tap</b> me"}));
    EXPECT_EQ(label, "<b>Tap</b> me");
}

TEST(TextTweenTest, ScrambledTypingEndsWithTheRealDigits) {
    engine::TweenManager tweens;
    engine::SeededRandom random(3);
    tweens.SetRandom(&random);
    std::string label;
    tweens.Text([&](const std::string& t) { label = t; }, "42", 0.3f, true, true);
    tweens.Update(0.1f);
    ASSERT_EQ(label.size(), 2u);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(label[1])));
    for (int i = 0; i < 5; ++i) tweens.Update(0.1f);
    EXPECT_EQ(label, "42");
}

TEST(ShakeTweenTest, StaysWithinItsStrengthAndEndsAtTheOrigin) {
    engine::TweenManager tweens;
    engine::SeededRandom random(11);
    tweens.SetRandom(&random);
    Vec2 position{100.0f, 50.0f};
    float farthest = 0.0f;
    bool moved = false;
    tweens
        .Shake([&] { return position; }, [&](Vec2 p) { position = p; }, 0.5f, Vec2{5.0f, 5.0f}, 10,
               90.0f, true)
        .OnUpdate([&] {
            float distance = Length(position - Vec2{100.0f, 50.0f});
            farthest = std::max(farthest, distance);
            moved |= distance > 1.0f;
        });
    for (int i = 0; i < 60; ++i) tweens.Update(1.0f / 60.0f);
    EXPECT_TRUE(moved);
    EXPECT_LE(farthest, 5.0f + 1e-4f);
    EXPECT_EQ(position, (Vec2{100.0f, 50.0f}));
}

TEST(ShakeTweenTest, TheSameSeedShakesTheSameWay) {
    auto path = [](std::uint64_t seed) {
        engine::TweenManager tweens;
        engine::SeededRandom random(seed);
        tweens.SetRandom(&random);
        Vec2 p{};
        std::vector<float> xs;
        tweens.Shake([&] { return p; }, [&](Vec2 v) { p = v; }, 0.3f, Vec2{1.0f, 1.0f})
            .OnUpdate([&] { xs.push_back(p.x); });
        for (int i = 0; i < 10; ++i) tweens.Update(0.03f);
        return xs;
    };
    EXPECT_EQ(path(5), path(5));
    EXPECT_NE(path(5), path(6));
}

TEST(PunchTweenTest, SpringsTowardsThePunchAndSettlesAtTheOrigin) {
    engine::TweenManager tweens;
    Vec2 position{10.0f, 10.0f};
    float mostRight = 0.0f, mostLeft = 0.0f;
    tweens
        .Punch([&] { return position; }, [&](Vec2 p) { position = p; }, Vec2{10.0f, 0.0f}, 0.3f, 10,
               1.0f)
        .SetEase(Ease::InOutQuad)
        .OnUpdate([&] {
            mostRight = std::max(mostRight, position.x - 10.0f);
            mostLeft = std::min(mostLeft, position.x - 10.0f);
            EXPECT_FLOAT_EQ(position.y, 10.0f);
        });
    for (int i = 0; i < 40; ++i) tweens.Update(0.01f);
    EXPECT_GT(mostRight, 5.0f);
    EXPECT_LE(mostRight, 10.0f);
    EXPECT_LT(mostLeft, -1.0f);  // elasticity 1 swings past the origin
    EXPECT_EQ(position, (Vec2{10.0f, 10.0f}));
    EXPECT_FLOAT_EQ(engine::PunchTween::Swing(0.5f, 3.0f, 0.0f), 0.0f);  // no swing back
}

TEST(JumpTweenTest, HopsToTheEndWithThePowerAsHeight) {
    engine::TweenManager tweens;
    Vec2 position{0.0f, 0.0f};
    tweens
        .Jump([&] { return position; }, [&](Vec2 p) { position = p; }, Vec2{100.0f, 0.0f}, 20.0f, 2,
              1.0f)
        .SetEase(Ease::Linear);
    tweens.Update(0.25f);  // top of the first hop
    EXPECT_FLOAT_EQ(position.x, 25.0f);
    EXPECT_FLOAT_EQ(position.y, 20.0f);
    tweens.Update(0.25f);  // landing between the hops
    EXPECT_NEAR(position.y, 0.0f, 1e-4);
    tweens.Update(0.5f);
    EXPECT_EQ(position, (Vec2{100.0f, 0.0f}));
}

TEST(RotateTweenTest, ShortestWayAndBeyond360) {
    struct Case {
        float start;
        float end;
        engine::RotateMode mode;
        float expectedHalfway;
        float expectedEnd;
    };
    const Case cases[] = {
        {350.0f, 10.0f, engine::RotateMode::Shortest, 360.0f, 370.0f},
        {10.0f, 350.0f, engine::RotateMode::Shortest, 0.0f, -10.0f},
        {0.0f, 90.0f, engine::RotateMode::Shortest, 45.0f, 90.0f},
        {0.0f, -720.0f, engine::RotateMode::Beyond360, -360.0f, -720.0f},
        {0.0f, -5785.0f, engine::RotateMode::Beyond360, -2892.5f, -5785.0f},
    };
    for (const auto& c : cases) {
        engine::TweenManager tweens;
        float angle = c.start;
        tweens.Rotate([&] { return angle; }, [&](float a) { angle = a; }, c.end, 1.0f, c.mode)
            .SetEase(Ease::Linear);
        tweens.Update(0.5f);
        EXPECT_NEAR(angle, c.expectedHalfway, 1e-3) << c.start << " -> " << c.end;
        tweens.Update(0.5f);
        EXPECT_NEAR(angle, c.expectedEnd, 1e-3) << c.start << " -> " << c.end;
    }
}

}  // namespace
