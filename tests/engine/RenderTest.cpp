#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSpace.h"

namespace enginetest {
namespace {

using Kind = engine::RecordedFrame::Item::Kind;

// Keeps draw order and drops panels, texts and clip markers, so a test can compare pictures
// without counting the items around them.
std::vector<std::string> DrawnPictures(const engine::RecordedFrame& frame) {
    std::vector<std::string> out;
    for (const auto& item : frame) {
        if (item.kind == Kind::Picture) out.push_back(item.picture);
    }
    return out;
}

// The two boxes cover the same area, so the canvas sort order alone decides the result. The last
// box drawn is the first one the pointer hits: order 10 puts the overlay above the other canvas,
// -1 puts it below.
TEST_F(UiFixture, CanvasesDrawAndTakeThePointerInSortOrder) {
    SceneObject* overlay = SceneObject::Create("overlay");
    auto* overlayCanvas = overlay->AddComponent<engine::Canvas>();
    overlayCanvas->sortOrder = 10;
    // Picture and object share a name, so the drawn list and the raycast result can be read
    // against each other.
    Box("top", {0, 0, 500, 500}, overlay)->GetComponent<engine::Image>()->SetPicture("top");
    Box("bottom", {0, 0, 500, 500})->GetComponent<engine::Image>()->SetPicture("bottom");
    host.Step();
    EXPECT_EQ(DrawnPictures(host.LastFrame()), (std::vector<std::string>{"bottom", "top"}));
    EXPECT_EQ(engine::PointerEvents().RaycastTop({100, 100})->Name(), "top");

    overlayCanvas->sortOrder = -1;
    host.Step();
    EXPECT_EQ(DrawnPictures(host.LastFrame()), (std::vector<std::string>{"top", "bottom"}));
    EXPECT_EQ(engine::PointerEvents().RaycastTop({100, 100})->Name(), "bottom");
}

TEST_F(UiFixture, GroupAlphaMultipliesAndInactiveObjectsAreNotDrawn) {
    SceneObject* panel = Box("panel", {0, 0, 400, 400});
    panel->AddComponent<engine::InputGroup>()->alpha = 0.5f;
    SceneObject* icon = Box("icon", {10, 10, 100, 100}, panel);
    auto* image = icon->GetComponent<engine::Image>();
    image->SetPicture("coin");
    image->SetColor(engine::Color{1, 1, 1, 0.8f});
    // An inactive box must leave no item in the frame; drawn, it would raise the count below to
    // three.
    Box("hidden", {10, 10, 100, 100}, panel)->SetActive(false);
    host.Step();
    const auto* coin = host.LastFrame().FindPicture("coin");
    ASSERT_NE(coin, nullptr);
    // The group's alpha multiplies the image's own: 0.5 × 0.8 = 0.4.
    EXPECT_NEAR(coin->color.a, 0.4f, 1e-5f);
    EXPECT_EQ(host.LastFrame().size(), 2u);  // the panel and the coin
}

TEST_F(UiFixture, AHiddenObjectShownAgainIsDrawnWhereItsParentIsNow) {
    SceneObject* panel = Box("panel", {0, 0, 400, 400});
    SceneObject* hidden = Box("hidden", {10, 20, 100, 100}, panel);
    hidden->GetComponent<engine::Image>()->SetPicture("badge");
    SceneObject* label = Box("label", {0, 0, 100, 40}, hidden);
    label->AddComponent<engine::Label>()->SetText("new");
    hidden->SetActive(false);
    host.Step();
    EXPECT_EQ(host.LastFrame().FindPicture("badge"), nullptr);
    EXPECT_EQ(host.LastFrame().FindText("new"), nullptr);

    // Moved while hidden, then shown: drawn at the new place, the picture and its text alike.
    panel->SetLocalPosition(panel->LocalPosition() + engine::Vec2{300, 50});
    hidden->SetActive(true);
    host.Step();
    const auto* badge = host.LastFrame().FindPicture("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->rect, (Rect{310, 70, 100, 100}));
    const auto* text = host.LastFrame().FindText("new");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, (Rect{310, 70, 100, 40}));
}

TEST(RotationDegreesTest, UnturnedMirroredAndTurnedTransforms) {
    struct Case {
        engine::Affine2 m;
        float degrees;
    };
    const Case cases[] = {
        {{}, 0.0f},
        {engine::Affine2::Scale({2, 3}), 0.0f},
        {engine::Affine2::Scale({-1, 1}), -180.0f},
        {engine::Affine2::Rotation(90), 90.0f},
        {engine::Affine2::Rotation(-30), -30.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.m.RotationDegrees(), c.degrees, 1e-4f);
}

// Child boxes are placed from the view's top-left corner, and the view spans 100 to 400 on both
// axes. "inside" starts at 100, "edge" spans x 350 to 450 and crosses the border, and "outside"
// starts at y 500, past the end, so it gets no item.
TEST_F(UiFixture, MasksClipAndLeaveOutWhatIsWhollyOutside) {
    SceneObject* view = Box("view", {100, 100, 300, 300});
    view->AddComponent<engine::RectMask>();
    Box("inside", {0, 0, 100, 100}, view)->GetComponent<engine::Image>()->SetPicture("inside");
    Box("edge", {250, 0, 100, 100}, view)->GetComponent<engine::Image>()->SetPicture("edge");
    Box("outside", {0, 400, 100, 100}, view)->GetComponent<engine::Image>()->SetPicture("outside");
    host.Step();
    const auto& frame = host.LastFrame();
    EXPECT_EQ(DrawnPictures(frame), (std::vector<std::string>{"inside", "edge"}));
    std::vector<Kind> kinds;
    for (const auto& item : frame) kinds.push_back(item.kind);
    // The view's own panel comes before the clip, so the mask limits the children and not its own
    // background. The push and pop must stay paired around the children.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Panel, Kind::PushClip, Kind::Picture, Kind::Picture,
                                        Kind::PopClip}));
    EXPECT_EQ(frame.begin()[1].rect, (Rect{100, 100, 300, 300}));
}

TEST_F(UiFixture, FilledPanelsAreClippedToTheirFill) {
    SceneObject* bar = Box("bar", {0, 0, 400, 50});
    auto* image = bar->GetComponent<engine::Image>();
    image->fillMethod = engine::FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    host.Step();
    const auto& frame = host.LastFrame();
    // Must be an ASSERT, as the lines below index into the frame. The three items are the clip,
    // the panel and the closing pop.
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame.begin()[0].kind, Kind::PushClip);
    // A quarter of the 400 wide bar leaves a clip 100 wide, starting at the left edge.
    EXPECT_EQ(frame.begin()[0].rect, (Rect{0, 0, 100, 50}));
    // Amounts above 1 are clamped when set, so the value can be read back without another step.
    image->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST(WorldSpaceTest, CameraMapsWorldAndScreenBothWays) {
    engine::HeadlessHost host({1000, 2000});
    SceneObject* cameraObject = SceneObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;  // 20 units high: 100 px per unit
    cameraObject->SetPosition({5, -3});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit({1000, 2000}), 100.0f);
    const Vec2 center = camera->WorldToScreen({5, -3});
    EXPECT_FLOAT_EQ(center.x, 500);
    EXPECT_FLOAT_EQ(center.y, 1000);
    // One unit right and two units along y from the camera give (500 + 100, 1000 + 200). World y
    // and screen y grow in the same direction, so nothing is flipped.
    const Vec2 p = camera->WorldToScreen({6, -1});
    EXPECT_FLOAT_EQ(p.x, 600);
    EXPECT_FLOAT_EQ(p.y, 1200);
    const Vec2 back = camera->ScreenToWorld(p);
    EXPECT_FLOAT_EQ(back.x, 6);
    EXPECT_FLOAT_EQ(back.y, -1);
    EXPECT_EQ(engine::Camera::Main(), camera);
}

// The camera stays at the origin with 100 pixels per unit, so the house at (3, 4) lands at (500 +
// 300, 1000 + 400) = (800, 1400). Its 2 × 2 units become 200 pixels a side, which puts the corner
// at (700, 1300).
TEST(WorldSpaceTest, SpritesDrawUnderTheUiAndUiFollowsAWorldPoint) {
    engine::HeadlessHost host({1000, 2000});
    auto* camera = SceneObject::Create("camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    SceneObject* house = SceneObject::Create("house");
    house->SetSizeDelta({2, 2});
    house->SetPosition({3, 4});
    house->AddComponent<engine::SpriteRenderer>()->SetPicture("house");

    SceneObject* canvas = SceneObject::Create("ui");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* marker = canvas->CreateChild("marker");
    marker->SetSizeDelta({50, 50});
    marker->AddComponent<engine::Image>()->SetPicture("marker");
    host.Step();
    marker->SetPosition(camera->WorldToScreen(house->Position()));
    // The marker moved after the first step, so a second one is needed to record it at its new
    // place.
    host.Step();

    const auto& frame = host.LastFrame();
    EXPECT_EQ(DrawnPictures(frame), (std::vector<std::string>{"house", "marker"}));
    const auto* drawnHouse = frame.FindPicture("house");
    EXPECT_EQ(drawnHouse->rect, (Rect{700, 1300, 200, 200}));
    const auto* drawnMarker = frame.FindPicture("marker");
    // Half of the marker's 50 units is added to get from its corner back to its centre.
    EXPECT_FLOAT_EQ(drawnMarker->rect.x + 25, 800);
    EXPECT_FLOAT_EQ(drawnMarker->rect.y + 25, 1400);
    const Vec2 tapPoint = engine::HeadlessHost::ScreenPointOf(*house);
    EXPECT_FLOAT_EQ(tapPoint.x, 800);
    EXPECT_FLOAT_EQ(tapPoint.y, 1400);
}

TEST_F(UiFixture, RotationIsCounterClockwiseOnScreenAndHitsFollowIt) {
    SceneObject* stick = Box("stick", {500, 500, 400, 40});
    stick->SetRotation(90);  // pivot at its centre (700, 520): now upright
    SceneObject* rightEnd = stick->CreateChild("rightEnd");
    // The stick reaches 200 from its pivot, so this point lies 20 short of the tip. It has no
    // image and adds no item to the frame.
    rightEnd->SetLocalPosition({180, 0});
    host.Step();
    // Counter-clockwise: the right end turns to the top.
    EXPECT_NEAR(rightEnd->Position().x, 700, 1e-3f);
    EXPECT_NEAR(rightEnd->Position().y, 340, 1e-3f);
    const auto& item = *host.LastFrame().begin();
    EXPECT_FLOAT_EQ(item.rotationDegrees, 90);
    // Upright, the stick covers x 680 to 720 and y 320 to 720. The first point is hit only after
    // the turn; the second lay on the stick before it and must now miss.
    EXPECT_EQ(engine::PointerEvents().RaycastTop({700, 360}), stick);
    EXPECT_EQ(engine::PointerEvents().RaycastTop({880, 520}), nullptr);
}

TEST_F(UiFixture, LabelsDrawTheirRunsScaledWithTheCanvas) {
    SceneObject* o = Box("label", {0, 0, 600, 100});
    // Box supplies an Image, which is taken off so that the label is the object's graphic.
    o->RemoveComponent<engine::Image>();
    auto* label = o->AddComponent<engine::Label>();
    label->SetFontSize(40);
    label->SetText("Hello <b>world</b>");
    host.Step();
    // The search text has no tags and spans the plain and the bold run, so it matches the joined
    // text of the label.
    const auto* text = host.LastFrame().FindText("Hello world");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->fontSize, 40);
    // Fixed advance: half the font size per character.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 11 * 20.0f);
}

}  // namespace
}  // namespace enginetest
