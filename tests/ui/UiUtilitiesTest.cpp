/*
 * Exercises small UI components one by one. A typical test adds a component to a box on the
 * fixture's canvas, sets its public fields, advances simulated time or taps, and reads the result
 * from a label, an image or the box itself. Components that react to being enabled are put on an
 * inactive object, which is switched on only after its texts and listeners are in place.
 * Randomness and the device are handed in by pointer, which makes draws repeatable and keeps
 * opened addresses in memory.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/headless/RecordingDevice.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/utilities/AttPermissionRequest.h"
#include "game/ui/utilities/BackgroundColorSwitcher.h"
#include "game/ui/utilities/EnableActions.h"
#include "game/ui/utilities/OpenUrlOnButtonClick.h"
#include "game/ui/utilities/PlayTextAnimation.h"
#include "game/ui/utilities/RotateLoadingBar.h"
#include "game/ui/utilities/ScaleOnButtonHoldOrTap.h"
#include "game/ui/utilities/ScaleScreen.h"
#include "game/ui/utilities/ScaleToText.h"

namespace {

using engine::SceneObject;
using namespace wagtide;

class UiUtilitiesTest : public ::testing::Test {
  protected:
    UiUtilitiesTest() {
        canvas = MakeScreenCanvas("Canvas", 0);
        host.Step();
    }
    // Boxes share one anchor and offset, so two of them in the same test overlap. A test that taps
    // one has to keep the others from covering it.
    SceneObject* Box(const char* name, engine::Vec2 size = {300, 120}) {
        return MakeChild(canvas, name, {0.5f, 0.5f}, {0, 0}, size);
    }
    engine::HeadlessHost host;
    SceneObject* canvas = nullptr;
};

TEST_F(UiUtilitiesTest, TypedTextTakesFourSecondsAndRaisesItsEventOnce) {
    SceneObject* object = Box("Typed");
    // Activation starts the typing, so the label's text and the listener must be set before it.
    // EndText then holds the whole text while the label shows only a part.
    object->SetActive(false);
    auto* label = object->AddComponent<engine::Label>();
    label->SetText("Hello there, puppy!");
    auto* typed = object->AddComponent<PlayTextAnimation>();
    int raised = 0;
    typed->playAfterTextAnimation.AddListener([&] { ++raised; });
    object->SetActive(true);
    host.RunFor(2.0);
    EXPECT_TRUE(typed->Typing());
    EXPECT_GT(label->Text().size(), 0u);
    EXPECT_LT(label->Text().size(), typed->EndText().size()) << "about half typed";
    // 2.0 + 2.2 = 4.2 seconds, just past the four that typing takes, so the text is complete and
    // the event has been raised.
    host.RunFor(2.2);
    EXPECT_EQ(label->Text(), "Hello there, puppy!");
    EXPECT_EQ(raised, 1);
}

TEST_F(UiUtilitiesTest, SkippingShowsTheWholeTextAndRaisesTheEventOnceNotTwice) {
    SceneObject* skip = Box("Skip");
    auto* skipButton = skip->AddComponent<engine::Button>();
    skip->AddComponent<engine::Image>();
    // Anchored to an edge of the canvas rather than its centre, so the text does not lie over the
    // skip button that is tapped.
    SceneObject* object = MakeChild(canvas, "Typed", {0.5f, 0}, {0, 40}, {600, 100});
    object->SetActive(false);
    auto* label = object->AddComponent<engine::Label>();
    label->SetText("A long text that takes a while to type.");
    auto* typed = object->AddComponent<PlayTextAnimation>();
    typed->skipTextButton = skipButton;
    int raised = 0;
    typed->playAfterTextAnimation.AddListener([&] { ++raised; });
    object->SetActive(true);
    host.RunFor(0.5);
    host.Tap(*skip);
    EXPECT_EQ(label->Text(), "A long text that takes a while to type.");
    EXPECT_EQ(raised, 1);
    // Runs well past the four seconds of typing, so a tween that survived the skip would have
    // raised the event by now.
    host.RunFor(5.0);
    host.Tap(*skip);
    EXPECT_EQ(raised, 1) << "neither the tween's end nor a second tap raises it again";
}

TEST_F(UiUtilitiesTest, LoadingBarsSpinRightBy350AndLeftBy360PerPeriodAndStop) {
    struct Case {
        bool right;
        float perPeriod;
    };
    // Right turns are negative. After 0.5 s the bars stand at -175 and 180, and after 2.5 s at
    // -875 and 900: Rotation adds up and does not wrap at 360.
    for (const Case c : {Case{true, -350.0f}, Case{false, 360.0f}}) {
        SceneObject* bar = Box("Bar");
        auto* spin = bar->AddComponent<RotateLoadingBar>();
        if (c.right) {
            spin->RotateImageRight(1.0f);
        } else {
            spin->RotateImageLeft(1.0f);
        }
        host.RunFor(0.5, 0.05);
        EXPECT_NEAR(bar->Rotation(), c.perPeriod * 0.5f, 2.0f) << "linear";
        host.RunFor(2.0, 0.05);
        EXPECT_NEAR(bar->Rotation(), c.perPeriod * 2.5f, 3.0f) << "turns add up";
        spin->StopAllSpins();
        // Compared exactly further down, because after StopAllSpins nothing may move the bar at
        // all.
        const float stopped = bar->Rotation();
        host.RunFor(1.0, 0.05);
        EXPECT_EQ(bar->Rotation(), stopped);
        SceneObject::Destroy(bar);
    }
}

TEST_F(UiUtilitiesTest, ButtonsWidenToTheirTextPlusTheirMargin) {
    SceneObject* text = Box("Caption");
    auto* label = text->AddComponent<engine::Label>();
    label->SetText("Collect");
    auto* scaler = text->AddComponent<ScaleButtonBasedOnText>();
    // Measured once and used for all the checks, including the last, where the label's own object
    // is resized: the preferred width depends on the text, not on the object's size.
    const float width = label->PreferredWidth();
    ASSERT_GT(width, 0.0f);
    SceneObject* target = Box("Button", {10, 130});
    struct Case {
        void (ScaleButtonBasedOnText::*scale)(SceneObject&) const;
        float margin;
    };
    const Case cases[] = {{&ScaleButtonBasedOnText::ScaleButtonSmall, 50},
                          {&ScaleButtonBasedOnText::ScaleButton, 100},
                          {&ScaleButtonBasedOnText::ScaleButtonSlightlyBigger, 130},
                          {&ScaleButtonBasedOnText::ScaleButtonBigger, 150}};
    // The same target goes through all four methods, so each has to set the width from the text
    // afresh. Adding to the previous width would already fail at the second case.
    for (const Case& c : cases) {
        (scaler->*c.scale)(*target);
        EXPECT_FLOAT_EQ(target->Size().x, width + c.margin);
        EXPECT_FLOAT_EQ(target->Size().y, 130.0f) << "the height stays";
    }
    // This component resizes the object it sits on, where the other one resizes the target it is
    // given.
    auto* self = text->AddComponent<ScaleObjectBasedOnText>();
    self->ScaleObjectBasedOnTextSize(36);
    EXPECT_FLOAT_EQ(text->Size().x, width + 36);
    EXPECT_FLOAT_EQ(text->Size().y, 120.0f);
}

TEST(ScaleScreenTest, OnlyWideScreensMatchWidthAndHeight) {
    struct Case {
        engine::Vec2 screen;
        float match;
    };
    // What decides is height divided by width, with 1.44 still counted as wide: 1440 / 1000 = 1.44
    // gives 0.65, while 1450 / 1000 = 1.45 gives 0. The phone has 1.78 and the landscape window
    // 0.56.
    const Case cases[] = {{{1080, 1920}, 0.0f},    // phone
                          {{1536, 2048}, 0.65f},   // tablet, 1.33
                          {{1000, 1440}, 0.65f},   // exactly 1.44
                          {{1280, 720}, 0.65f},    // landscape window
                          {{1000, 1450}, 0.0f}};
    for (const Case& c : cases) {
        // The screen size is fixed when a host is built, so each case needs its own host and
        // canvas.
        engine::HeadlessHost host(c.screen);
        SceneObject* canvas = SceneObject::Create("Canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<ScaleScreen>();
        host.Step();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiUtilitiesTest, APressDipsTheObjectAndBringsItBack) {
    SceneObject* button = Box("Hold");
    button->AddComponent<engine::Image>();
    SceneObject* art = Box("Art");
    auto* dip = button->AddComponent<ScaleOnButtonHoldOrTap>();
    dip->objectToScale = art;
    host.Step();
    host.Press(*button);
    host.RunFor(0.25, 0.05);
    EXPECT_NEAR(art->Scale().x, 0.95f, 0.01f);
    // The button is still held here. The scale is down to 0.95 after 0.25 s and back at 1 by 0.55
    // s, so the return does not wait for the release.
    host.RunFor(0.3, 0.05);
    EXPECT_NEAR(art->Scale().x, 1.0f, 1e-3f);
    host.Release(*button);
    EXPECT_EQ(button->Scale().x, 1.0f) << "only objectToScale moves";
}

TEST_F(UiUtilitiesTest, OneColourIsAlwaysPaintedAndSeveralArePickedAmong) {
    SceneObject* object = Box("Background");
    auto* image = object->AddComponent<engine::Image>();
    auto* switcher = object->AddComponent<BackgroundColorSwitcher>();
    switcher->backgroundImage = image;
    // A fixed seed makes the 60 draws below the same on each run. The switcher is given only a
    // pointer, so the generator has to outlive the SwitchColor calls.
    engine::SeededRandom random(7);
    switcher->random = &random;
    // With one option there is nothing to choose, yet it must still be painted each time. Its
    // bytes become fractions: 255 turns into 1.
    switcher->colorOptions = {GameColor{255, 0, 0, 255}};
    for (int i = 0; i < 5; ++i) {
        switcher->SwitchColor();
        EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));
    }
    switcher->colorOptions = {GameColor{255, 0, 0, 255}, GameColor{0, 255, 0, 255},
                              GameColor{0, 0, 255, 255}};
    // Each channel is either 0 or 1 in these colours. Two different greens therefore mean that
    // green was drawn at least once and some other colour too; the same goes for blue.
    std::set<float> greens;
    std::set<float> blues;
    for (int i = 0; i < 60; ++i) {
        switcher->SwitchColor();
        greens.insert(image->GetColor().g);
        blues.insert(image->GetColor().b);
    }
    EXPECT_EQ(greens.size(), 2u);
    EXPECT_EQ(blues.size(), 2u);
}

TEST_F(UiUtilitiesTest, TheButtonOpensItsAddressAndMultiTouchFollowsTheObject) {
    SceneObject* object = Box("Link");
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    auto* link = object->AddComponent<OpenUrlOnButtonClick>();
    // Stands in for the real device and records each opened address, so the tap can be checked
    // without a browser.
    engine::RecordingDevice device;
    link->device = &device;
    link->UrlToOpen = "https://example.org/privacy";
    host.Step();
    host.Tap(*object);
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.org/privacy"});

    SceneObject* touch = Box("Touch");
    // Inactive while the components and listeners are added, so the first activation is the one
    // counted and exactly one enable is expected.
    touch->SetActive(false);
    touch->AddComponent<EnableMultiTouch>();
    int enabled = 0;
    int disabled = 0;
    auto* actions = touch->AddComponent<OnEnableAndDisableActions>();
    actions->OnEnableEvent.AddListener([&] { ++enabled; });
    actions->OnDisableEvent.AddListener([&] { ++disabled; });
    touch->SetActive(true);
    EXPECT_TRUE(engine::Input().MultiTouchEnabled());
    EXPECT_EQ(enabled, 1);
    touch->SetActive(false);
    EXPECT_FALSE(engine::Input().MultiTouchEnabled());
    EXPECT_EQ(disabled, 1);
}

TEST_F(UiUtilitiesTest, TheTrackingRequestIsOnlyLoggedOffIos) {
    // Has to exist before the component is added, or a line logged at that moment would be missed.
    engine::LogCapture log;
    Box("Att")->AddComponent<AttPermissionRequest>();
    host.Step();
    EXPECT_EQ(log.Count(AttPermissionRequest::kNotAskedLine), 1);
}

}  // namespace
