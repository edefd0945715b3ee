#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/scenes/MainSceneNames.h"
#include "game/settings/SettingsNames.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MainSceneNames;

struct ScreenCase {
    const char* name;
    engine::Vec2 pixels;
};

// Phones of the reference shape, taller phones, a tablet-like wide screen, a small window and a
// landscape desktop window.
const ScreenCase kScreens[] = {{"reference", {1080, 1920}},
                               {"tall phone", {1080, 2340}},
                               {"wide", {1536, 2048}},
                               {"small window", {540, 960}},
                               {"landscape window", {1280, 720}}};

class MainSceneLayoutTest : public MainSceneFixture,
                            public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override {
        screenSize = GetParam().pixels;
        MainSceneFixture::SetUp();
    }
    engine::Rect RectOf(const std::string& name) const { return Find(name).WorldRect(); }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_P(MainSceneLayoutTest, ThePartsFitTheScreenInOrderWithoutOverlapping) {
    LaunchMainScene();
    const engine::Vec2 screen = GetParam().pixels;
    // Top to bottom: the top bar, the row around the puppy, the board, the selection panel.
    const std::vector<std::vector<std::string>> rows = {
        {Names::kLevelBadge, Names::kEnergyCounter, Names::kCoinsCounter, Names::kGemsCounter},
        {Names::kInventoryButton, Names::kPuppyPanel, Names::kReadyToSpawnButton,
         SettingsNames::kSettingsButton},
        {Names::kBoardArea},
        {Names::kSelectionArea, "MapButtonColumn"}};
    std::vector<engine::Rect> all;
    float previousBottom = 0;
    for (const auto& row : rows) {
        float rowTop = screen.y, rowBottom = 0;
        for (const std::string& name : row) {
            const engine::Rect r = RectOf(name);
            EXPECT_GE(r.x, 0) << name;
            EXPECT_LE(r.x + r.w, screen.x + 0.5f) << name;
            EXPECT_GE(r.y, 0) << name;
            EXPECT_LE(r.y + r.h, screen.y + 0.5f) << name;
            for (const engine::Rect& other : all) EXPECT_FALSE(Overlap(r, other)) << name;
            rowTop = std::min(rowTop, r.y);
            rowBottom = std::max(rowBottom, r.y + r.h);
            all.push_back(r);
        }
        EXPECT_GE(rowTop, previousBottom) << row.front() << " is above the row before it";
        previousBottom = rowBottom;
    }
    // The board keeps its square panels: 7 across, 9 down.
    const engine::Rect first = RectOf(Names::PanelName(0));
    const engine::Rect last = RectOf(Names::PanelName(62));
    EXPECT_NEAR(first.w, first.h, 0.5f);
    EXPECT_NEAR(last.x - first.x, 6 * first.w, 1.0f);
    EXPECT_NEAR(last.y - first.y, 8 * first.h, 1.0f);
}

TEST_P(MainSceneLayoutTest, TallScreensKeepTheBarAtTheTopAndThePanelAtTheBottom) {
    LaunchMainScene();
    const engine::Vec2 screen = GetParam().pixels;
    const float unit =
        screen.x / 1080.0f < screen.y / 1920.0f ? screen.x / 1080.0f : screen.y / 1920.0f;
    EXPECT_LT(RectOf(Names::kLevelBadge).y, 60 * unit);
    const engine::Rect selection = RectOf(Names::kSelectionArea);
    EXPECT_GT(selection.y + selection.h, screen.y - 40 * unit);
}

bool IsAncestor(const engine::SceneObject* ancestor, const engine::SceneObject* object) {
    for (const engine::SceneObject* o = object->Parent(); o != nullptr; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

void CollectButtons(const engine::SceneObject& object,
                    std::vector<const engine::SceneObject*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (object.GetComponent<engine::Button>() != nullptr) out.push_back(&object);
    for (const auto& child : object.Children()) CollectButtons(*child, out);
}

// Every button shown around the board (the counters and their "+", the bag, the puppy, the
// ready-to-spawn slot, the settings gear, the selection panel's and the map's) is clear of every
// other: a tap meant for one never lands on another. Buttons inside another one (a counter's "+")
// count as part of it.
TEST_P(MainSceneLayoutTest, NoTwoButtonsAroundTheBoardOverlap) {
    LaunchMainScene();
    std::vector<const engine::SceneObject*> buttons;
    for (const char* part : {"TopBand", "MiddleBand", Names::kSelectionArea, "MapButtonColumn"})
        CollectButtons(Find(part), buttons);
    // The slot stands for the button it shows once an item waits.
    buttons.push_back(&Find(Names::kReadyToSpawnButton));
    ASSERT_GE(buttons.size(), 8u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::SceneObject* a = buttons[i];
            const engine::SceneObject* b = buttons[j];
            if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
            EXPECT_FALSE(Overlap(a->WorldRect(), b->WorldRect()))
                << a->Name() << " and " << b->Name();
        }
    }
}

// A window wider than the portrait game shows scenery on both sides, from the game's column to the
// window's edges at the window's full height; a phone-shaped one draws none.
TEST_P(MainSceneLayoutTest, WideWindowsShowSceneryOnBothSidesOfTheGame) {
    LaunchMainScene();
    const engine::Vec2 screen = GetParam().pixels;
    const bool wide = screen.x / screen.y > 1080.0f / 1920.0f + 0.05f;
    const engine::Rect column = RectOf("TopBand");
    EXPECT_EQ(Shown("SideSceneryLeft"), wide);
    EXPECT_EQ(Shown("SideSceneryRight"), wide);
    if (!wide) return;
    const engine::Rect left = RectOf("SideSceneryLeft");
    const engine::Rect right = RectOf("SideSceneryRight");
    EXPECT_LE(left.x, 0.5f) << "to the window's left edge";
    EXPECT_GE(left.x + left.w, column.x) << "up to the game";
    EXPECT_LE(right.x, column.x + column.w) << "from the game";
    EXPECT_GE(right.x + right.w, screen.x - 0.5f) << "to the window's right edge";
    for (const engine::Rect& side : {left, right}) {
        EXPECT_LE(side.y, 0.5f);
        EXPECT_GE(side.y + side.h, screen.y - 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainSceneLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace wagtide::testing
