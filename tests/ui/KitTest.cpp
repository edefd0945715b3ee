#include <gtest/gtest.h>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiBadge.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiCounter.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiProgressBar.h"
#include "game/ui/UiText.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace wagtide;

// A reference-sized canvas on the headless backend (1080 × 1920 pixels: canvas units are
// pixels).
class KitTest : public ::testing::Test {
  protected:
    KitTest() {
        canvas = MakeScreenCanvas("Canvas", 0);
        host.Step();
    }
    engine::HeadlessHost host;
    SceneObject* canvas = nullptr;
};

TEST_F(KitTest, ButtonShrinksWhileHeldSpringsBackAndClicks) {
    ButtonView view = MakeButton(canvas, "Ok", "OK", {300, 140}, ButtonKind::Primary);
    int clicks = 0;
    view.button->onClick.AddListener([&] { ++clicks; });
    host.Step();
    const Vec2 centre = engine::HeadlessHost::ScreenPointOf(*view.root);
    const float faceRest = view.face->Object().AnchoredPosition().y;
    host.Press(centre);
    host.RunFor(0.2);
    EXPECT_LT(view.root->Scale().x, 0.95f);
    EXPECT_GT(view.face->Object().AnchoredPosition().y, faceRest) << "the face sinks onto its lip";
    host.Release(centre);
    EXPECT_EQ(clicks, 1);
    host.RunFor(0.5);
    EXPECT_NEAR(view.root->Scale().x, 1.0f, 1e-3);
    EXPECT_NEAR(view.face->Object().AnchoredPosition().y, faceRest, 1e-3);
}

TEST_F(KitTest, DisabledButtonTurnsGreyAndIgnoresTaps) {
    ButtonView view = MakeButton(canvas, "Map", "Map", {300, 140}, ButtonKind::Warm, "lock");
    int clicks = 0;
    view.button->onClick.AddListener([&] { ++clicks; });
    view.SetEnabled(false);
    host.Step();
    host.Tap(*view.root);
    host.RunFor(0.3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view.root->Scale().x, 1.0f) << "no press feedback while disabled";
    EXPECT_EQ(view.face->GetColor(), Palette::kDisabled);
    EXPECT_EQ(view.label->GetColor(), Palette::kDisabledInk);
    view.SetEnabled(true);
    host.Tap(*view.root);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.face->GetColor(), Palette::kWarm);
}

TEST(GroupDigitsTest, ThousandsAreGrouped) {
    struct Case {
        long long value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {1250, "1,250"},
                          {100000, "100,000"},
                          {-1234567, "-1,234,567"},
                          {9223372036854775807LL, "9,223,372,036,854,775,807"}};
    for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.value), c.text) << c.value;
}

TEST_F(KitTest, ProgressBarFillFollowsTheFractionAndKeepsRoundEnds) {
    ProgressBarView bar = MakeProgressBar(canvas, "Bar", {612, 72}, Palette::kExperience);
    const float inner = 600, height = 60;  // inside the 6-unit rim
    struct Case {
        float fraction;
        float held;
        float width;
        bool visible;
    };
    const Case cases[] = {{-1, 0, 0, false},
                          {0, 0, 0, false},
                          {0.01f, 0.01f, height, true},
                          {0.5f, 0.5f, inner * 0.5f, true},
                          {1, 1, inner, true},
                          {3, 1, inner, true}};
    for (const Case& c : cases) {
        bar.SetProgress(c.fraction);
        EXPECT_EQ(bar.Progress(), c.held) << c.fraction;
        EXPECT_EQ(bar.fill->Object().ActiveSelf(), c.visible) << c.fraction;
        if (c.visible) {
            EXPECT_NEAR(bar.fill->Object().SizeDelta().x, c.width, 1e-3) << c.fraction;
        }
    }
}

TEST_F(KitTest, BadgeHidesAtZeroAndCapsLargeCounts) {
    SceneObject* holder = MakeChild(canvas, "Holder", {0.5f, 0.5f}, {0, 0}, {200, 200});
    BadgeView badge = MakeBadge(holder, "Badge", 0);
    EXPECT_FALSE(badge.root->ActiveSelf());
    badge.SetCount(4);
    EXPECT_TRUE(badge.root->ActiveSelf());
    EXPECT_EQ(badge.label->Text(), "4");
    badge.SetCount(150);
    EXPECT_EQ(badge.label->Text(), "99+");
    EXPECT_GT(badge.root->SizeDelta().x, badge.root->SizeDelta().y) << "wide for long counts";
}

TEST_F(KitTest, CounterShowsGroupedAmounts) {
    CounterView counter = MakeCounter(canvas, "Coins", "coin", 1250, {320, 92}, true);
    EXPECT_EQ(counter.value->Text(), "1,250");
    counter.SetValue(1000000);
    EXPECT_EQ(counter.value->Text(), "1,000,000");
    ASSERT_NE(counter.plus.button, nullptr);
}

TEST_F(KitTest, PopUpOpensOverEverythingAndClosesFromItsButton) {
    ButtonView below = MakeButton(canvas, "Below", "Below", {300, 140}, ButtonKind::Primary);
    int belowClicks = 0;
    below.button->onClick.AddListener([&] { ++belowClicks; });
    PopUpView popUp = MakePopUp(canvas, "PopUp", "Hello", {880, 700});
    EXPECT_FALSE(popUp.root->ActiveSelf()) << "starts hidden";
    popUp.frame->Show();
    host.RunFor(0.5);
    EXPECT_TRUE(popUp.root->ActiveInHierarchy());
    EXPECT_NEAR(popUp.window->Object().Scale().x, 1.0f, 1e-3);
    auto* dim = popUp.root->GetComponent<engine::Image>();
    EXPECT_NEAR(dim->Alpha(), popUp.frame->backdropAlpha, 1e-3);

    host.Tap({540, 1880});  // on the backdrop, outside the window: nothing underneath is hit
    host.Tap(*below.root);
    EXPECT_EQ(belowClicks, 0) << "the backdrop takes the taps";

    host.Tap(*popUp.close.root);
    host.RunFor(0.5);
    EXPECT_FALSE(popUp.root->ActiveSelf());
    EXPECT_FALSE(popUp.frame->Shown());
    host.Tap(*below.root);
    EXPECT_EQ(belowClicks, 1);
}

TEST(ScreenFitTest, WideScreensMatchHeightTallOnesWidth) {
    struct Case {
        Vec2 screen;
        float match;
    };
    const Case cases[] = {{{540, 960}, 0}, {{1080, 2400}, 0}, {{1280, 720}, 1}, {{1536, 2048}, 1}};
    for (const Case& c : cases) {
        engine::HeadlessHost host(c.screen);
        SceneObject* canvas = MakeScreenCanvas("Canvas", 0);
        host.Step();
        EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match)
            << c.screen.x << " x " << c.screen.y;
        SceneObject* area = MakeReferenceArea(canvas, "Area");
        host.Step();
        const engine::Rect r = area->WorldRect();
        EXPECT_LE(r.w, c.screen.x + 0.5f);
        EXPECT_LE(r.h, c.screen.y + 0.5f) << "the reference area fits the screen";
    }
}

}  // namespace
