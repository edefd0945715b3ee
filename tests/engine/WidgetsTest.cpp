/*
 * Drives widgets with simulated taps, drags and keys, then checks their values and the listeners
 * they call. Listeners write into local variables captured by reference, which the test reads
 * afterwards. Rich text is tested by calling the parser directly, and the runs it produces are
 * also what the text measurer takes as input. The localizer and the input state are reached
 * through global functions, so the tests that change them set the language or the multi-touch
 * switch back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "engine/headless/FixedAdvanceTextMeasurer.h"
#include "engine/input/InputState.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::Label;

// Covers both ways to remove listeners: one by the id that AddListener returned, then all at once.
// The persistent listener must survive both, and the remaining ones run in the order they were
// added.
TEST_F(UiFixture, RemovingRunTimeListenersKeepsTheOnesBoundAtBuildTime) {
    SceneObject* o = Box("button", {0, 0, 200, 100});
    auto* button = o->AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener([&] { calls.push_back("built"); });
    const int first = button->onClick.AddListener([&] { calls.push_back("runtime1"); });
    button->onClick.AddListener([&] { calls.push_back("runtime2"); });
    button->onClick.RemoveListener(first);
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"built", "runtime2"}));

    calls.clear();
    button->onClick.RemoveAllListeners();
    // Goes through the pointer path this time, where the first half called Click() directly.
    host.Tap({100, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"built"}));
}

TEST_F(UiFixture, ButtonsIgnoreTapsWhileNotInteractable) {
    SceneObject* group = canvas->CreateChild("group");
    // Stretching the group over the canvas keeps the box coordinates equal to those used by the
    // taps.
    group->StretchToParent();
    auto* inputGroup = group->AddComponent<engine::InputGroup>();
    SceneObject* o = Box("button", {0, 0, 200, 100}, group);
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddPersistentListener([&] { ++clicks; });

    button->interactable = false;
    host.Tap({100, 50});
    // Click() from code must respect the button's own switch as well, not just taps.
    button->Click();
    button->interactable = true;
    // The button is enabled again before its group is disabled, so this tap tests the group's
    // switch alone.
    inputGroup->interactable = false;
    host.Tap({100, 50});
    EXPECT_EQ(clicks, 0);
    inputGroup->interactable = true;
    host.Tap({100, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, AListenerThatRemovesItselfDoesNotDisturbTheOthers) {
    auto* button = Box("button", {0, 0, 200, 100})->AddComponent<Button>();
    int once = 0, always = 0;
    // The id is known only once AddListener has returned, so it is declared first and captured by
    // reference for the listener to read later.
    int id = 0;
    id = button->onClick.AddListener([&] {
        // Removing a listener while the event is calling its list must neither skip the next one
        // nor break the loop. The first click runs both, the second just the one that stays.
        ++once;
        button->onClick.RemoveListener(id);
    });
    button->onClick.AddListener([&] { ++always; });
    button->Click();
    button->Click();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

TEST_F(UiFixture, InputFieldTakesTypedTextWhileFocused) {
    SceneObject* o = Box("field", {0, 0, 600, 100});
    auto* field = o->AddComponent<engine::InputField>();
    SceneObject* text = o->CreateChild("text");
    // The field shows its text through this label, which must follow each edit.
    field->textLabel = text->AddComponent<Label>();
    field->characterLimit = 6;
    std::string ended;
    field->onEndEdit.AddPersistentListener([&](const std::string& s) { ended = s; });

    // Without focus, typed text is dropped and not kept for later.
    host.TypeText("ignored");
    EXPECT_EQ(field->Text(), "");
    host.Tap({300, 50});
    EXPECT_TRUE(field->IsFocused());
    host.TypeText("héllo!!");
    EXPECT_EQ(field->Text(), "héllo!");  // six characters, the é counts once
    // Four presses take away "!", "o", "l" and "l", one character each.
    for (int i = 0; i < 4; ++i) host.PressKey(engine::Key::Backspace);
    EXPECT_EQ(field->Text(), "hé");
    host.PressKey(engine::Key::Backspace);  // the two bytes of é go together
    EXPECT_EQ(field->Text(), "h");
    EXPECT_EQ(field->textLabel->Text(), "h");
    // Tapping outside the field takes the focus away, and that is what reports the final text to
    // onEndEdit.
    host.Tap({900, 1500});  // elsewhere
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "h");
}

// The box spans y 100 to 200, so the rows cover 200 to 300, 300 to 400 and 400 to 500. A tap at y
// 350 therefore picks index 1, "Deutsch".
TEST_F(UiFixture, DropdownOpensAListAndTakesTheTappedOption) {
    SceneObject* o = Box("dropdown", {100, 100, 400, 100});
    auto* dropdown = o->AddComponent<engine::Dropdown>();
    dropdown->options = {"English", "Deutsch", "Español"};
    dropdown->captionText = o->CreateChild("caption")->AddComponent<Label>();
    std::vector<int> changes;
    dropdown->onValueChanged.AddPersistentListener([&](int v) { changes.push_back(v); });
    // The options were assigned straight to the field; after this step the caption must show the
    // first of them.
    host.Step();
    EXPECT_EQ(dropdown->captionText->Text(), "English");

    host.Tap({300, 150});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list opens below: rows of 100 units from y 200.
    host.Tap({300, 350});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(dropdown->captionText->Text(), "Deutsch");
    // Showing the first option and opening the list must not count as changes, so one entry is
    // expected.
    EXPECT_EQ(changes, (std::vector<int>{1}));

    // An index past the end is clamped to the last option, here 2.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(UiFixture, SliderFollowsThePointerWithinItsRange) {
    SceneObject* o = Box("slider", {100, 100, 800, 60});
    auto* slider = o->AddComponent<engine::Slider>();
    slider->minValue = -80;
    slider->maxValue = 0;
    SceneObject* fill = o->CreateChild("fill");
    fill->StretchToParent();
    slider->fillRect = fill;
    std::vector<float> values;
    slider->onValueChanged.AddPersistentListener([&](float v) { values.push_back(v); });

    // Pressing sets the value at once, before any movement.
    host.Press({300, 130});
    EXPECT_FLOAT_EQ(slider->Value(), -60);
    host.MoveTo({700, 130});
    // The drag keeps control after the pointer has left the slider, and the value stops at the
    // maximum.
    host.MoveTo({2000, 130});
    host.Release({2000, 130});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    // The fill shows the value as a share of the range through its right anchor, so the maximum
    // gives 1.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
    EXPECT_EQ(values.front(), -60);
}

// The two lists run in parallel, with one entry for each expected run.
struct RichCase {
    const char* name;
    const char* markup;
    std::vector<std::string> texts;
    std::vector<bool> bold;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoStyledRuns) {
    const RichCase& c = GetParam();
    std::vector<engine::TextRun> runs;
    engine::ParseRichText(c.markup, engine::Color::Hex(0x000000), false, 40, runs);
    std::vector<std::string> texts;
    std::vector<bool> bold;
    for (const auto& r : runs) {
        texts.emplace_back(r.text);
        bold.push_back(r.bold);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(bold, c.bold);
}

// A tag that is unknown, malformed or has no opening partner stays in the text as typed and does
// not split the run. In "Nested" both runs are bold, but the colour ends after x, so y needs a run
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        RichCase{"Plain", "Kibble", {"Kibble"}, {false}},
        RichCase{"Bold", "a <b>b</b> c", {"a ", "b", " c"}, {false, true, false}},
        RichCase{"Nested", "<b><color=#FF0000>x</color>y</b>", {"x", "y"}, {true, true}},
        RichCase{"UnknownTagStays", "<i>x</i>", {"<i>x</i>"}, {false}},
        RichCase{"BadColorStays", "<color=red>x</color>", {"<color=red>x</color>"}, {false}},
        RichCase{"UnclosedTagRunsToTheEnd", "<b>x", {"x"}, {true}},
        RichCase{"StrayCloseStays", "x</b>", {"x</b>"}, {false}},
        RichCase{"LoneBracket", "1 < 2", {"1 < 2"}, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, ColorAndSizeTagsStyleTheirRuns) {
    std::vector<engine::TextRun> runs;
    engine::ParseRichText("<size=60>big</size><color=#00FF0080>half</color>",
                          engine::Color::Hex(0x000000), false, 40, runs);
    ASSERT_EQ(runs.size(), 2u);
    // The tag gives an absolute size and the run stores it relative to the base size: 60 / 40 =
    // 1.5.
    EXPECT_FLOAT_EQ(runs[0].sizeScale, 1.5f);
    // The last two of the eight hex digits are the alpha: 80 is 128, out of 255.
    EXPECT_EQ(runs[1].color, engine::Color::Hex(0x00FF00, 128 / 255.0f));
    EXPECT_EQ(engine::StripRichText("<b>99</b> <color=#FFFFFF>%</color>"), "99 %");
}

TEST_F(UiFixture, LocalizedTextFollowsTheLanguageWhileEnabled) {
    const std::filesystem::path folder = host.DataFolder() / "loc";
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before Load reads them.
    std::ofstream(folder / "languages.json")
        << R"({"languages": [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}]})";
    std::ofstream(folder / "en.json") << R"({"GENERAL/ok": "OK", "GENERAL/n": "{0} left"})";
    std::ofstream(folder / "de.json") << R"({"GENERAL/ok": "Gut", "GENERAL/n": "noch {0}"})";
    auto& localizer = engine::Localizer();
    ASSERT_TRUE(localizer.Load(folder));

    SceneObject* o = canvas->CreateChild("label");
    auto* label = o->AddComponent<Label>();
    auto* localized = o->AddComponent<engine::LocalizedText>();
    localized->SetTerm("GENERAL/ok");
    SceneObject* other = canvas->CreateChild("counter");
    other->AddComponent<Label>();
    auto* counter = other->AddComponent<engine::LocalizedText>();
    counter->SetTerm("GENERAL/n");
    // The argument replaces {0} wherever the translation puts it: "3 left" in English, "noch 3" in
    // German.
    counter->SetArguments({"3"});
    EXPECT_EQ(label->Text(), "OK");
    EXPECT_EQ(other->GetComponent<Label>()->Text(), "3 left");

    // Enabled bindings rewrite their labels during this call, with no step needed.
    localizer.SetLanguage("de");
    EXPECT_EQ(label->Text(), "Gut");
    EXPECT_EQ(other->GetComponent<Label>()->Text(), "noch 3");
    localized->SetEnabled(false);
    localizer.SetLanguage("en");
    EXPECT_EQ(label->Text(), "Gut");  // disabled: left alone
    // Enabling must fetch the current language by itself, since the change happened while the
    // binding was disabled.
    localized->SetEnabled(true);
    EXPECT_EQ(label->Text(), "OK");
    // The label and localized pointers belong to this object, so neither may be used from here on.
    o->Destroy();
    localizer.SetLanguage("de");  // a destroyed binding is no longer called
    EXPECT_EQ(other->GetComponent<Label>()->Text(), "noch 3");
    localizer.SetLanguage("en");
}

// Two pointers go down within the same step. With the switch off, the second one must not be
// counted.
TEST_F(UiFixture, RawTouchesHonourTheMultiTouchSwitch) {
    auto& input = engine::Input();
    for (bool multi : {false, true}) {
        input.SetMultiTouchEnabled(multi);
        engine::InputEvent down;
        down.type = engine::InputType::PointerDown;
        down.pointerId = 0;
        down.position = {100, 100};
        host.Backend().Queue(down);
        down.pointerId = 1;
        down.position = {500, 500};
        host.Backend().Queue(down);
        host.Step();
        EXPECT_EQ(input.TouchCount(), multi ? 2 : 1) << "multi-touch " << multi;
        EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
        host.MoveTo({130, 100});
        EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
        // The pointer went from x 100 to 130, so the delta is the movement since the previous
        // position.
        EXPECT_FLOAT_EQ(input.GetTouch(0).delta.x, 30);
        host.Release({130, 100});
        // The second pointer is released in both rounds, even when it was not counted, so the next
        // round starts with nothing held down.
        host.Release({500, 500}, 1);
        host.Step();
        EXPECT_EQ(input.TouchCount(), 0);
    }
    input.SetMultiTouchEnabled(false);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A wrap width of 0 means no wrapping: "abc de" stays on one line, 60 wide.
struct MeasureCase {
    const char* name;
    const char* text;
    float wrapWidth;
    Vec2 expected;  // font size 20: 10 per character, 24 per line
};

class FixedMeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(FixedMeasureTest, MeasuresRepeatably) {
    const MeasureCase& c = GetParam();
    engine::FixedAdvanceTextMeasurer measurer;
    std::vector<engine::TextRun> runs;
    engine::ParseRichText(c.text, engine::Color{}, false, 20, runs);
    const Vec2 size =
        measurer.Measure(runs.data(), static_cast<std::uint32_t>(runs.size()), 20, c.wrapWidth);
    EXPECT_FLOAT_EQ(size.x, c.expected.x);
    EXPECT_FLOAT_EQ(size.y, c.expected.y);
}

// At width 65, "abc de" takes 60 and fits, while adding " fgh" would need 100, so it moves to a
// second line. The result is the widest line by two line heights, 60 × 48. A word that is too long
// is not broken and may exceed the limit. A larger run adds width, 10 + 20, but the line stays 24
// high.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedMeasureTest,
    ::testing::Values(MeasureCase{"Empty", "", 0, {0, 0}},
                      MeasureCase{"OneLine", "abc de", 0, {60, 24}},
                      MeasureCase{"LineBreak", "abc\nde", 0, {30, 48}},
                      MeasureCase{"WrapsAtSpaces", "abc de fgh", 65, {60, 48}},
                      MeasureCase{"LongWordGetsItsOwnLine", "abcdefgh ij", 50, {80, 48}},
                      MeasureCase{"MarkupTakesNoRoom", "<b>ab</b>c", 0, {30, 24}},
                      MeasureCase{"BiggerRun", "a<size=40>b</size>", 0, {30, 24}},
                      MeasureCase{"Utf8CountsCharacters", "héé", 0, {30, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace enginetest
