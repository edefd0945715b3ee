// The map camera under the player's fingers and mouse: taps by the thresholds, drags that pan,
// pinches and the wheel that zoom around the pointer, and the bounds.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/input/InputState.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/map/CameraMovement.h"

namespace wagtide::testing {
namespace {

using engine::Vec2;

// The fixture builds a one-camera scene on a headless 1080 x 1920 host, where the tests play
// fingers and mouse and then read back the camera and the collected taps. The start state gives
// easy numbers: at size 960 one pixel is one unit, and the camera at (800, 2000) sees x 260 to
// 1340 and y 1040 to 2960, clear of all four bounds.
class CameraMovementTest : public ::testing::Test {
  protected:
    // Scenes and input are shared by the whole process, so both are reset before the host and
    // scene are made. The registered builder runs when scene 1 is loaded, and only then do camera
    // and movement point at something.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Scenes().Reset();
        engine::Input().Reset();
        host = std::make_unique<engine::HeadlessHost>(Vec2{1080, 1920});
        engine::Scenes().Register(1, "Camera", [this](engine::Scene&) {
            engine::SceneObject* object = engine::SceneObject::Create("MainCamera");
            object->SetTag("MainCamera");
            camera = object->AddComponent<engine::Camera>();
            camera->orthographicSize = 960;
            object->SetPosition({800, 2000});
            movement = object->AddComponent<CameraMovement>();
            movement->useBounds = true;
            movement->boundMinX = 0;
            movement->boundMaxX = 1600;
            movement->boundMinY = 0;
            movement->boundMaxY = 3900;
            movement->minZoomSize = 400;
            movement->maxZoomSize = 1500;
            // Every tap lands in the fixture's list, so a test can tell no tap from one or
            // several.
            movement->onTap.push_back([this](Vec2 at) { taps.push_back(at); });
            // A screen button in the bottom-left corner.
            engine::SceneObject* canvas = engine::SceneObject::Create("Screen");
            canvas->AddComponent<engine::Canvas>();
            // The button covers x 0 to 200 and y 1720 to 1920 of the canvas, so (100, 1820) is its
            // centre, and the other tests start their touches away from it.
            engine::SceneObject* button = canvas->CreateChild("Button");
            button->SetAnchor({0, 0});
            button->SetPivot({0, 0});
            button->SetAnchoredPosition({0, 1720});
            button->SetSizeDelta({200, 200});
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
        });
        engine::Scenes().LoadScene(1);
        host->Step();
        host->Step();
    }
    // The scene goes before the host it ran on. The registered builder and the tap callback both
    // hold this fixture, so they must not outlive it.
    void TearDown() override {
        engine::Tweens().KillAll();
        engine::Scenes().Reset();
        engine::Input().Reset();
        host.reset();
    }
    Vec2 CameraAt() const { return camera->Object().Position(); }

    std::unique_ptr<engine::HeadlessHost> host;
    // The scene owns both components. These pointers are good only until the next reset of the
    // scenes.
    engine::Camera* camera = nullptr;
    CameraMovement* movement = nullptr;
    std::vector<Vec2> taps;
};

// Both limits must hold for a tap. The cases place the time limit between 0.3 and 0.5 s and the
// distance limit between 30 and 41 pixels: 0.3 s with 30 pixels still taps, while 0.3 s with 41
// pixels does not.
TEST_F(CameraMovementTest, ATapIsShortAndStill) {
    struct Case {
        double held;
        float moved;
        bool tap;
    };
    for (const Case c : {Case{0.05, 0, true}, {0.3, 30, true}, {0.5, 0, false}, {0.3, 41, false}}) {
        // The cases share one scene and one list, so a tap left from the case before would be
        // counted again.
        taps.clear();
        const Vec2 start{540, 600};
        host->Press(start);
        host->RunFor(c.held - 2 * engine::HeadlessHost::kFrameSeconds);
        host->MoveTo({start.x + c.moved, start.y});
        host->Release({start.x + c.moved, start.y});
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.held << " s, " << c.moved << " px";
    }
}

TEST_F(CameraMovementTest, ADragPansTheMapUnderTheFingerWithoutATap) {
    const Vec2 before = CameraAt();
    // The finger goes by (-200, -100), so the camera goes by (+200, +100) to (1000, 2100). That is
    // inside the range the bounds leave it, x 540 to 1060 and y 960 to 2940, so no clamping blurs
    // the result.
    host->Drag({700, 900}, {500, 800}, 10);
    // 960 units of half height on 1920 pixels: one unit a pixel; the map follows the finger.
    EXPECT_NEAR(CameraAt().x, before.x + 200, 0.5f);
    EXPECT_NEAR(CameraAt().y, before.y + 100, 0.5f);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraMovementTest, TouchesOnTheScreensButtonsAreLeftToThem) {
    const Vec2 before = CameraAt();
    host->Tap({100, 1820});
    // The touch belongs to the button from its press on: the finger leaves the button during this
    // drag, and the map still must not move.
    host->Drag({100, 1820}, {400, 1500}, 6);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(CameraAt(), before);
}

TEST_F(CameraMovementTest, CancellingFreezesTheMapUntilTheFingerLifts) {
    const Vec2 before = CameraAt();
    host->Press({700, 900});
    host->MoveTo({650, 900});
    // The first 50 pixels have panned the camera from 800 to 850. The next 150 come after the
    // cancel and must add nothing, though the finger is still down.
    movement->CancelCamera();
    host->MoveTo({500, 900});
    EXPECT_NEAR(CameraAt().x, before.x + 50, 0.5f);
    host->Release({500, 900});
    // A new press pans again and starts from where the map froze: 850 + 100 = 950, which is
    // before.x + 150. Had the cancelled stretch been caught up, the camera would be further right.
    host->Drag({700, 900}, {600, 900}, 4);
    EXPECT_NEAR(CameraAt().x, before.x + 150, 0.5f);
}

TEST_F(CameraMovementTest, TheWheelZoomsAroundThePointer) {
    const Vec2 pointer{300, 700};
    // The world point under the pointer is the measure of the zoom. The pointer is 240 pixels left
    // of the screen's centre, so it shows x 800 - 240 = 560. At half the size that offset is 120
    // units, and the camera has to move to x 680 to keep the point in place.
    const Vec2 under = camera->ScreenToWorld(pointer);
    host->Wheel(pointer, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 480);
    const Vec2 after = camera->ScreenToWorld(pointer);
    EXPECT_NEAR(after.x, under.x, 0.5f);
    EXPECT_NEAR(after.y, under.y, 0.5f);
    // Another halving would give 240, below minZoomSize, so the size stops at 400. The step back
    // doubles the clamped 400 to 800, not the 240 that was never reached.
    host->Wheel(pointer, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 400);  // the closest zoom
    host->Wheel(pointer, -1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 800);
}

TEST_F(CameraMovementTest, APinchZoomsAroundTheFingersAndIsNoTap) {
    engine::Input().SetMultiTouchEnabled(true);
    const Vec2 centre{540, 960};
    const Vec2 under = camera->ScreenToWorld(centre);
    host->Press({440, 960}, 0);
    host->Press({640, 960}, 1);
    // Each step moves both fingers 20 pixels outwards, from 440 to 340 and from 640 to 740. The
    // size follows the ratio of the distances: 960 * 200 / 400 = 480.
    for (int step = 1; step <= 5; ++step) {
        host->MoveTo({440.0f - step * 20, 960}, 0);
        host->MoveTo({640.0f + step * 20, 960}, 1);
    }
    host->Release({340, 960}, 1);
    host->Release({340, 960}, 0);
    // The fingers went from 200 to 400 pixels apart: twice as close.
    EXPECT_NEAR(camera->orthographicSize, 480, 1.0f);
    const Vec2 after = camera->ScreenToWorld(centre);
    // The fingers move one after the other, so the centre wanders a little between frames.
    EXPECT_NEAR(after.x, under.x, 4.0f);
    EXPECT_NEAR(after.y, under.y, 4.0f);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraMovementTest, TheViewStaysInsideTheBoundsAndTheZoomLimits) {
    struct Case {
        Vec2 position;
        float size;
        Vec2 expectedPosition;
        float expectedSize;
    };
    // The view of a 1080 x 1920 screen is 1080 x 1920 units at size 960. The widest view the
    // 1600-unit map allows is size 1600 * 1920 / (2 * 1080).
    const float widest = 1600.0f * 1920 / 2160 - 0.001f;
    const Case cases[] = {
        {{800, 2000}, 960, {800, 2000}, 960},   {{0, 0}, 960, {540, 960}, 960},
        {{5000, 9000}, 960, {1060, 2940}, 960}, {{100, 2000}, 500, {281.25f, 2000}, 500},
        {{800, 2000}, 100, {800, 2000}, 400},   {{0, 0}, 3000, {800, widest}, widest},
    };
    for (const Case& c : cases) {
        camera->Object().SetPosition(c.position);
        camera->orthographicSize = c.size;
        movement->ApplyBounds();
        EXPECT_NEAR(camera->orthographicSize, c.expectedSize, 0.01f)
            << c.position.x << "," << c.position.y;
        EXPECT_NEAR(CameraAt().x, c.expectedPosition.x, 0.01f)
            << c.position.x << "," << c.position.y;
        EXPECT_NEAR(CameraAt().y, c.expectedPosition.y, 0.01f)
            << c.position.x << "," << c.position.y;
    }
}

TEST_F(CameraMovementTest, ADragPastTheRightEdgeStopsWithTheViewOnTheEdge) {
    // The camera has 1060 - 800 = 260 units of room and one drag asks for 800, so the first
    // already reaches the edge. The other four push against it and must not creep past.
    for (int i = 0; i < 5; ++i) host->Drag({900, 900}, {100, 900}, 8);
    // Taking the difference of two screen points cancels the camera's position and leaves half the
    // view's width and height in units.
    const Vec2 half = camera->ScreenToWorld({1080, 1920}) - camera->ScreenToWorld({540, 960});
    EXPECT_NEAR(CameraAt().x + half.x, 1600, 0.01f);
}

}  // namespace
}  // namespace wagtide::testing
