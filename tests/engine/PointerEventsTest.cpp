/*
 * Checks which object receives a press, drag, drop, click or scroll, and in what order. Fixtures
 * lay out boxes and step the host once; the tests then press, move and release at positions given
 * in the same units as the boxes, and read the shared log, the click lists or the scroll position.
 * One group drags an item between two panels, another scrolls a list made of buttons, and the last
 * test taps through a camera onto a world canvas.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace enginetest {
namespace {

using engine::InputGroup;
using engine::PointerEventData;

// Follows the pointer while dragged and lets the pointer through to what lies below, as the
// board's items do.
class DraggedItem : public PointerRecorder {
  public:
    DraggedItem(std::vector<std::string>& log, bool passThrough)
        : PointerRecorder(log, "item"), passThrough_(passThrough) {}
    void OnBeginDrag(PointerEventData& e) override {
        PointerRecorder::OnBeginDrag(e);
        // The item travels under the pointer, so while it blocks rays it would itself be the
        // topmost target at release. Switching that off lets the drop reach the panel below.
        if (passThrough_) Object().GetComponent<InputGroup>()->blocksRaycasts = false;
    }
    void OnDrag(PointerEventData& e) override {
        PointerRecorder::OnDrag(e);
        Object().SetAnchoredPosition(Object().AnchoredPosition() + e.delta);
    }
    void OnEndDrag(PointerEventData& e) override {
        PointerRecorder::OnEndDrag(e);
        // The end of the drag comes after the drop, so blocking again here cannot change the
        // target. Without it the item could not be picked up a second time.
        Object().GetComponent<InputGroup>()->blocksRaycasts = true;
    }

  private:
    bool passThrough_;
};

class DragAndDropTest : public UiFixture {
  protected:
    void Build(bool passThrough) {
        panelA = Box("panelA", {100, 100, 200, 200});
        panelA->AddComponent<PointerRecorder>(log, "panelA");
        panelB = Box("panelB", {500, 100, 200, 200});
        panelB->AddComponent<PointerRecorder>(log, "panelB");
        // The item covers panel A exactly and is made last, so it lies on top and takes the press
        // at (200, 200). It needs the InputGroup, which the drag handler looks up without a null
        // check.
        item = Box("item", {100, 100, 200, 200});
        item->AddComponent<InputGroup>();
        itemHandler = item->AddComponent<DraggedItem>(log, passThrough);
        host.Step();
    }

    std::vector<std::string> log;
    SceneObject* panelA = nullptr;
    SceneObject* panelB = nullptr;
    SceneObject* item = nullptr;
    DraggedItem* itemHandler = nullptr;
};

TEST_F(DragAndDropTest, DragAndDropArriveInTheUsualOrder) {
    Build(true);
    // From x 200 to 600 in 8 moves is 50 units a move.
    host.Drag({200, 200}, {600, 200}, 8);

    // The target hears of the drop before the item hears that its drag has ended, so an item's end
    // handler can already see what the target did.
    const std::vector<std::string> expected = {"item:down", "item:beginDrag", "item:drag",
                                               "item:up",   "panelB:drop",    "item:endDrag"};
    EXPECT_EQ(Squeeze(log), expected);
    EXPECT_EQ(std::count(log.begin(), log.end(), "item:drag"), 8);
    // Deltas are since the previous event: together they are the whole movement.
    EXPECT_FLOAT_EQ(itemHandler->dragTotal.x, 400.0f);
    EXPECT_FLOAT_EQ(itemHandler->dragTotal.y, 0.0f);
    // The drop event names the dragged object, which is how a target learns what it was given.
    EXPECT_EQ(panelB->GetComponent<PointerRecorder>()->droppedObject.Get(), item);
}

struct DropCase {
    const char* name;
    bool itemPassesPointerThrough;
    Vec2 releaseAt;
    const char* expectedDropOn;  // nullptr: no drop at all
};

class DropTargetTest : public DragAndDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTargetTest, DropGoesToTheTopmostTargetThatBlocksTheRay) {
    const DropCase& c = GetParam();
    Build(c.itemPassesPointerThrough);
    host.Drag({200, 200}, c.releaseAt, 6);

    int drops = 0;
    std::string target;
    for (const auto& entry : log) {
        if (entry.ends_with(":drop")) {
            ++drops;
            // The name is the part before the colon: "panelB:drop" gives "panelB".
            target = entry.substr(0, entry.find(':'));
        }
    }
    if (c.expectedDropOn) {
        EXPECT_EQ(drops, 1);
        EXPECT_EQ(target, c.expectedDropOn);
    } else {
        EXPECT_EQ(drops, 0);
    }
    // The end of the drag is the last event in every case, even when nothing took the drop.
    EXPECT_EQ(log.back(), "item:endDrag");
}

// In the blocking case the item has moved by 400 and spans x 500 to 700, so at (600, 200) it
// covers panel B and receives its own drop. At (250, 250) the pointer is still within panel A's
// 100 to 300, and (900, 1500) is outside both panels.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropTargetTest,
    ::testing::Values(DropCase{"PassThroughOverPanel", true, {600, 200}, "panelB"},
                      DropCase{"BlockingItemHidesThePanel", false, {600, 200}, "item"},
                      DropCase{"PassThroughBackOnOwnPanel", true, {250, 250}, "panelA"},
                      DropCase{"OverNothing", true, {900, 1500}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragAndDropTest, InactiveAndPassThroughCoversDoNotCatchTheDrop) {
    Build(true);
    // Both covers span x 450 to 750 and y 50 to 350, and so enclose panel B and the release point.
    // They are made last and would win if being inactive or passing rays through did not rule them
    // out.
    SceneObject* hiddenCover = Box("hiddenCover", {450, 50, 300, 300});
    hiddenCover->AddComponent<PointerRecorder>(log, "hiddenCover");
    hiddenCover->SetActive(false);
    SceneObject* glass = Box("glass", {450, 50, 300, 300});
    glass->AddComponent<PointerRecorder>(log, "glass");
    glass->AddComponent<InputGroup>()->blocksRaycasts = false;
    host.Step();

    host.Drag({200, 200}, {600, 200}, 4);
    EXPECT_NE(std::find(log.begin(), log.end(), "panelB:drop"), log.end());
    for (const auto& entry : log) {
        EXPECT_FALSE(entry.starts_with("hiddenCover") || entry.starts_with("glass")) << entry;
    }
}

struct TapCase {
    const char* name;
    float moveBy;  // canvas units between press and release
    bool clicks;
};

class ClickTest : public DragAndDropTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ClickTest, ClickOnlyWithoutDrag) {
    const TapCase& c = GetParam();
    Build(true);
    host.Press({200, 200});
    // The press is at x 200, so this moves by 0, 6 or 40 units; the drag threshold lies between
    // the last two.
    host.MoveTo({200 + c.moveBy, 200});
    host.Release({200 + c.moveBy, 200});

    const bool clicked = std::find(log.begin(), log.end(), "item:click") != log.end();
    const bool dragged = std::find(log.begin(), log.end(), "item:beginDrag") != log.end();
    EXPECT_EQ(clicked, c.clicks);
    // Click and drag exclude each other: each gesture must give exactly one of them.
    EXPECT_EQ(dragged, !c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickTest,
                         ::testing::Values(TapCase{"StillTap", 0, true},
                                           TapCase{"JitterBelowThreshold", 6, true},
                                           TapCase{"DragBeyondThreshold", 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragAndDropTest, DragAwayAndBackIsStillADragWithoutClick) {
    Build(true);
    host.Press({200, 200});
    host.MoveTo({260, 200});
    // The pointer ends where it began, but the 60 units before had already started the drag, and
    // coming back does not undo that.
    host.MoveTo({200, 200});
    host.Release({200, 200});
    EXPECT_EQ(std::find(log.begin(), log.end(), "item:click"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "item:endDrag"), log.end());
}

TEST_F(DragAndDropTest, ReleaseOverAnotherClickTargetIsNoClick) {
    Build(true);
    // Only press and release, far apart, without moves in between: the release position still
    // counts as movement, so this is a drag; and even without a drag the click target differs.
    host.Press({200, 200});
    host.Release({600, 200});
    EXPECT_EQ(std::find(log.begin(), log.end(), "item:click"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "panelB:click"), log.end());
}

class ScrollFromButtonTest : public UiFixture {
  protected:
    void SetUp() override {
        SceneObject* view = Box("view", {100, 200, 600, 600});
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollView>();
        // Without inertia the content stops with the pointer, so the positions can be compared
        // exactly.
        scroll->inertia = false;
        SceneObject* content = view->CreateChild("content");
        content->SetAnchor({0, 0});
        // With anchor and pivot at the top left, the content's y is 0 at the top of the list and
        // becomes negative by the distance scrolled.
        content->SetPivot({0, 0});
        content->SetSizeDelta({600, 1500});
        auto* layout = content->AddComponent<engine::VerticalLayout>();
        layout->controlChildWidth = true;
        layout->fitContent = true;
        for (int i = 0; i < 10; ++i) {
            // The rows are all created at the same place; the vertical layout stacks them, 10 of
            // 150 units making the 1500 of the content.
            SceneObject* row = Box("row" + std::to_string(i), {0, 0, 600, 150}, content);
            auto* button = row->AddComponent<engine::Button>();
            // The index is captured by value, so each button reports its own row rather than the
            // loop's last value.
            button->onClick.AddPersistentListener([this, i] { clicks.push_back(i); });
            button->onPressChanged.AddPersistentListener(
                [this](bool down) { presses.push_back(down); });
        }
        scroll->content = content;
        host.Step();
        // The local variable hides the member of the same name, hence the explicit assignment at
        // the end.
        this->content = content;
    }

    engine::ScrollView* scroll = nullptr;
    SceneObject* content = nullptr;
    std::vector<int> clicks;
    std::vector<bool> presses;
};

TEST_F(ScrollFromButtonTest, DragStartingOnAButtonScrollsAndDoesNotClick) {
    // Row 1 spans canvas y 350..500.
    host.Drag({400, 420}, {400, 120}, 10);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -300.0f);
    // The press feedback ends as soon as the drag takes over.
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    // The scrollable range is the content less the viewport, 1500 - 600 = 900, of which 300 has
    // been scrolled.
    EXPECT_NEAR(scroll->NormalizedScroll().y, 300.0f / 900.0f, 1e-4f);
}

TEST_F(ScrollFromButtonTest, TapOnAButtonInsideTheViewClicksIt) {
    // The view starts at y 200, so 420 is 220 into the list, within row 1's 150 to 300.
    host.Tap({400, 420});
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(ScrollFromButtonTest, ScrollStopsAtTheEndsAndHiddenRowsAreNotHit) {
    // This drags 2200 units upwards, far more than the 900 there are to scroll, and the next one
    // 1700 back down, so both ends are overrun.
    host.Drag({400, 700}, {400, -1500}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -900.0f);  // content 1500, viewport 600
    host.Drag({400, 300}, {400, 2000}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    // Row 5 lies below the viewport (canvas y 950..1100): clipped, so no click.
    host.Tap({400, 1000});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollFromButtonTest, WheelScrollsAndPointerOverUiSeesTheView) {
    host.Wheel({400, 400}, -2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -2 * scroll->scrollSensitivity);
    host.MoveTo({400, 400});
    EXPECT_TRUE(engine::PointerEvents().IsPointerOverUi());
    // This point is outside the view but still on the canvas, so an empty stretch of canvas does
    // not count as UI.
    host.MoveTo({1000, 1800});
    EXPECT_FALSE(engine::PointerEvents().IsPointerOverUi());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(DragAndDropTest, ASceneReloadDuringADragEndsItQuietly) {
    // An empty scene is enough: the test only needs a load to take place in the middle of the
    // drag.
    engine::Scenes().Register(0, "board", [](engine::Scene&) {});
    Build(true);
    engine::ObjectRef itemRef(item);
    host.Press({200, 200});
    host.MoveTo({300, 200});
    ASSERT_TRUE(engine::PointerEvents().IsDragging(0));
    // The panels and the item go with the canvas, so the fixture's pointers to them must not be
    // used from here on; the handle taken above still can be.
    canvas->Destroy();  // everything the drag knew goes away
    engine::Scenes().LoadScene(0);
    host.Step();
    // Whatever the teardown reported is dropped, so the check below covers only the move and the
    // release that follow it.
    log.clear();
    host.MoveTo({400, 200});
    host.Release({400, 200});
    EXPECT_FALSE(itemRef.Alive());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(engine::PointerEvents().IsDragging(0));
}

TEST_F(DragAndDropTest, AnObjectDestroyedByItsOwnClickGetsNothingMore) {
    Build(true);
    auto* button = item->AddComponent<engine::Button>();
    // The listener destroys the very object whose click is being delivered, so the event system
    // must not send it anything after this returns.
    button->onClick.AddPersistentListener([this] { item->Destroy(); });
    engine::ObjectRef itemRef(item);
    host.Tap({200, 200});
    EXPECT_FALSE(itemRef.Alive());
    EXPECT_EQ(log.back(), "item:click");
    host.Tap({200, 200});  // the panel below takes taps now
    EXPECT_EQ(log.back(), "panelA:click");
}

TEST(WorldCanvasTest, ButtonsOnAWorldCanvasAreTappedThroughTheCamera) {
    engine::HeadlessHost host({1000, 2000});
    SceneObject* cameraObject = SceneObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The size is half the visible height: 20 world units fill 2000 pixels, so one unit is 100
    // pixels.
    camera->orthographicSize = 10;
    cameraObject->SetPosition({20, 0});
    SceneObject* map = SceneObject::Create("map");
    map->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    SceneObject* node = map->CreateChild("node");
    node->SetSizeDelta({2, 2});
    node->SetPosition({22, 3});
    node->AddComponent<engine::Image>();
    int clicks = 0;
    node->AddComponent<engine::Button>()->onClick.AddPersistentListener([&] { ++clicks; });
    host.Step();

    // The node is 2 units right of the camera and 3 along y, so x is 500 + 200 and y is 1000 +
    // 300.
    const Vec2 onScreen = camera->WorldToScreen({22, 3});  // (700, 1300)
    EXPECT_FLOAT_EQ(onScreen.x, 700);
    host.Tap(onScreen);
    EXPECT_EQ(clicks, 1);
    // Tapping the object instead of a position must find the same place through the camera.
    host.Tap(*node);
    EXPECT_EQ(clicks, 2);
    host.Tap({500, 1000});  // the camera's centre: nothing there
    EXPECT_EQ(clicks, 2);
    const auto* drawn = host.LastFrame().begin();
    // The node is 2 units wide, thus 200 pixels, centred on (700, 1300), which puts its corner at
    // (600, 1200).
    EXPECT_EQ(drawn->rect, (Rect{600, 1200, 200, 200}));
}

}  // namespace
}  // namespace enginetest
