/*
 * Checks how anchors, pivots, positions, rotations and scales combine into a place in the world or
 * on screen. The ReparentTest and TransformTest cases read results straight after the setters,
 * with no step in between. The canvas scaling and grid tests must call host.Step() first, because
 * they read what scaling and layout have worked out. Two suites run one test body over a table of
 * placements or screen sizes. In each test a host exists before the first scene object is created.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"

namespace enginetest {
namespace {

// Rotated and scaled coordinates pick up float rounding, so each axis is compared with a tolerance
// instead of exactly.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Describes the new parent that a child is moved under; rotation is in degrees.
struct Placement {
    const char* name;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Vec2 pivot;
};

// The host is a member, so each case gets a fresh one that outlives the test body's use of its
// objects.
class ReparentTest : public ::testing::TestWithParam<Placement> {
  protected:
    engine::HeadlessHost host;
};

TEST_P(ReparentTest, ReparentKeepsWorldPlacement) {
    const Placement& p = GetParam();
    SceneObject* from = SceneObject::Create("from");
    from->SetSizeDelta({300, 200});
    from->SetAnchoredPosition({50, 80});
    from->SetRotation(15);
    from->SetScale({1.5f, 1.5f});
    SceneObject* to = SceneObject::Create("to");
    to->SetSizeDelta({500, 500});
    to->SetPivot(p.pivot);
    to->SetAnchoredPosition(p.position);
    to->SetRotation(p.rotation);
    to->SetScale(p.scale);

    SceneObject* child = from->CreateChild("child");
    // The anchor is a corner of the parent, and the two parents differ in size. Keeping the
    // anchored position unchanged would therefore move the child, so SetParent has to work out a
    // new one.
    child->SetAnchor({1, 0});
    child->SetAnchoredPosition({-30, 40});
    child->SetRotation(10);
    const Vec2 before = child->Position();
    // The child starts at 15 + 10 = 25 degrees and scale 1.5. Under a parent turned by 45 and
    // scaled by 2 its local values must become -20 degrees and 0.75 to look the same. Angles are
    // compared as plain numbers, so 385 in place of 25 would fail.
    const float rotationBefore = child->WorldRotation();
    const Vec2 scaleBefore = child->WorldScale();

    child->SetParent(to);
    EXPECT_EQ(child->Parent(), to);
    ExpectNear(child->Position(), before);
    EXPECT_NEAR(child->WorldRotation(), rotationBefore, 1e-3f);
    ExpectNear(child->WorldScale(), scaleBefore);

    // Moving to the root must keep the placement too, now with no parent to undo.
    child->SetParent(nullptr);
    ExpectNear(child->Position(), before);
    EXPECT_EQ(child->Parent(), nullptr);
}

// Scales are equal on both axes in each case. An uneven scale combined with a rotation can skew a
// child, which one position, rotation and scale cannot reproduce. Names become part of the test
// name, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReparentTest,
    ::testing::Values(Placement{"Plain", {0, 0}, 0, {1, 1}, {0.5f, 0.5f}},
                      Placement{"MovedAndTurned", {400, -120}, -30, {1, 1}, {0.5f, 0.5f}},
                      Placement{"ScaledWithCornerPivot", {-200, 300}, 45, {2, 2}, {0, 0}},
                      Placement{"ShrunkAndTurnedBack", {10, 10}, 200, {0.5f, 0.5f}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, SetPositionPlacesThePivotWhereAskedUnderAnyParent) {
    engine::HeadlessHost host;
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetRotation(90);
    parent->SetScale({2, 2});
    parent->SetAnchoredPosition({100, 100});
    SceneObject* child = parent->CreateChild("child");
    // The point is in world coordinates, so the parent's turn and scale have to be undone. The
    // offset from the parent is (200, -50), which becomes a local position of (25, 100).
    child->SetPosition({300, 50});
    ExpectNear(child->Position(), {300, 50});
    // 90° counter-clockwise on screen: the parent's x axis points up the screen.
    SceneObject* probe = parent->CreateChild("probe");
    // The local 10 is doubled by the parent's scale and points up, where y shrinks: 100 - 20 = 80.
    probe->SetLocalPosition({10, 0});
    ExpectNear(probe->Position(), {100, 80});
}

// The order goes from a, b, c to b, c, a, then to c, b, a. The index -5 is clamped to 0 and gives
// a, c, b.
TEST(TransformTest, SiblingOrderIsDrawOrder) {
    engine::HeadlessHost host;
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* a = parent->CreateChild("a");
    SceneObject* b = parent->CreateChild("b");
    SceneObject* c = parent->CreateChild("c");
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(2), a);
    EXPECT_EQ(a->SiblingIndex(), 2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->Child(0), c);
    EXPECT_EQ(parent->Child(1), b);
    a->SetSiblingIndex(-5);
    EXPECT_EQ(parent->Child(0), a);
}

// Accepting the move would make a and b each other's parent, and a walk up the parents would never
// end. Both links must stay as they were. The log capture has to exist before the call to see the
// error.
TEST(TransformTest, MovingAnObjectUnderItselfIsRefused) {
    engine::HeadlessHost host;
    engine::LogCapture log;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = a->CreateChild("b");
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(log.ContainsError("cannot move a scene object under itself"));
}

// A match of 0 scales by screen width and 1 by screen height, measured against 1080 × 1920.
struct ScreenCase {
    const char* name;
    Vec2 screen;
    float match;
    float expectedScale;
};

class ScalerTest : public ::testing::TestWithParam<ScreenCase> {};

// Expected values are screen pixels, that is units times the scale. On the 540 × 960 screen the
// scale is 0.5, so the corner box starts at (540 - 60, 960 - 60) = (480, 900).
TEST_P(ScalerTest, AnchoredBoxesFollowTheScaledCanvas) {
    const ScreenCase& c = GetParam();
    engine::HeadlessHost host(c.screen);
    SceneObject* canvas = SceneObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
    // Bottom-right corner, 20 units in, 100 × 100.
    SceneObject* corner = canvas->CreateChild("corner");
    corner->SetAnchor({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-20, -20});
    corner->SetSizeDelta({100, 100});
    corner->AddComponent<engine::Image>();
    // Stretched across the top, 50 units high.
    SceneObject* bar = canvas->CreateChild("bar");
    // With the anchors apart, the width is the anchor span plus the size delta, so a delta of 0
    // gives exactly the canvas width.
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({0, 50});
    bar->AddComponent<engine::Image>();
    host.Step();

    EXPECT_NEAR(canvas->GetComponent<engine::Canvas>()->ScaleFactor(), c.expectedScale, 1e-4f);
    const float s = c.expectedScale;
    const Rect r = corner->WorldRect();
    EXPECT_NEAR(r.x, c.screen.x - 120 * s, 1e-2f);
    EXPECT_NEAR(r.y, c.screen.y - 120 * s, 1e-2f);
    EXPECT_NEAR(r.w, 100 * s, 1e-2f);
    const Rect top = bar->WorldRect();
    EXPECT_NEAR(top.x, 0, 1e-2f);
    EXPECT_NEAR(top.w, c.screen.x, 1e-2f);
    EXPECT_NEAR(top.h, 50 * s, 1e-2f);
    // The drawn frame shows the same rectangles.
    const auto& frame = host.LastFrame();
    // The canvas has no image of its own, so the two boxes are the whole frame, in the order they
    // were created.
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_NEAR(frame.begin()[0].rect.x, r.x, 1e-2f);
    EXPECT_NEAR(frame.begin()[0].rect.y, r.y, 1e-2f);
}

// Halfway takes the geometric mean of the two ratios: the root of 1.422 × 1.067 is about 1.232,
// where a plain average would give 1.244.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScalerTest,
    ::testing::Values(ScreenCase{"Reference", {1080, 1920}, 0, 1.0f},
                      ScreenCase{"HalfSize", {540, 960}, 0, 0.5f},
                      ScreenCase{"TallPhoneMatchWidth", {1080, 2340}, 0, 1.0f},
                      ScreenCase{"TallPhoneMatchHeight", {1080, 2340}, 1, 2340.0f / 1920.0f},
                      ScreenCase{"TabletHalfway",
                                 {1536, 2048},
                                 0.5f,
                                 std::sqrt((1536.0f / 1080.0f) * (2048.0f / 1920.0f))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, GridLayoutFillsRowsFromTheTopLeft) {
    SceneObject* board = canvas->CreateChild("board");
    board->SetAnchor({0, 0});
    board->SetPivot({0, 0});
    board->SetSizeDelta({1000, 1000});
    board->SetAnchoredPosition({40, 100});
    auto* grid = board->AddComponent<engine::GridLayout>();
    grid->cellSize = {140, 140};
    grid->spacing = {5, 5};
    grid->columns = 7;
    grid->padding.left = 10;
    grid->padding.top = 20;
    std::vector<SceneObject*> cells;
    // The 1 × 1 size is a throwaway, as the layout sets each active child to the cell size.
    for (int i = 0; i < 63; ++i) cells.push_back(Box("cell", {0, 0, 1, 1}, board));
    cells[3]->SetActive(false);  // inactive children take no cell
    host.Step();

    const auto topLeft = [](SceneObject* o) {
        const Rect r = o->WorldRect();
        return Vec2{r.x, r.y};
    };
    // Board corner plus padding gives (40 + 10, 100 + 20). Each further cell adds 140 + 5 = 145,
    // so slot 3 starts at x 50 + 435 = 485 and the second row at y 265.
    ExpectNear(topLeft(cells[0]), {50, 120});
    ExpectNear(topLeft(cells[1]), {195, 120});
    ExpectNear(topLeft(cells[4]), {485, 120});  // takes the cell the inactive one would have had
    ExpectNear(topLeft(cells[8]), {50, 265});   // cell 7 of the active ones: second row
    EXPECT_NEAR(cells[62]->WorldRect().w, 140, 1e-3f);
}

}  // namespace
}  // namespace enginetest
