// Every marker of the built-in map can be tapped: brought into view (the camera held at its
// bounds where the marker lies by an edge) at the closest, the usual and the farthest zoom, no
// marker lies under a button of the counters' band or under the map's dock, in portrait phone
// windows and in a landscape desktop window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSpace.h"
#include "game/map/CameraMovement.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaRewardClaimManager.h"
#include "game/map/MapAreaRewardClaimMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapScreenNames.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/PlayerMapArea.h"
#include "map/MapSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MapScreenNames;

struct Window {
    const char* name;
    engine::Vec2 size;
};

const Window kWindows[] = {
    {"Phone540x960", {540, 960}},
    {"Phone1080x1920", {1080, 1920}},
    {"Landscape1280x720", {1280, 720}},
};

engine::Rect ScreenRect(const engine::SceneObject& object) {
    const engine::Rect r = object.WorldRect();
    const engine::Vec2 a = engine::RootToScreen(object, {r.x, r.y});
    const engine::Vec2 b = engine::RootToScreen(object, {r.x + r.w, r.y + r.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void CollectButtons(const engine::SceneObject& object,
                    std::vector<const engine::SceneObject*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (object.GetComponent<engine::Button>() != nullptr) out.push_back(&object);
    for (const auto& child : object.Children()) CollectButtons(*child, out);
}

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           " x " + std::to_string(r.h) + ")";
}

class MapHudClearanceTest : public MapSceneFixture, public ::testing::WithParamInterface<Window> {
  protected:
    MapHudClearanceTest() { screenSize = GetParam().size; }

    // Brings each marker into view as a tap on a task's "show" does, and checks it lies on the
    // screen and under none of the HUD's buttons.
    void ExpectClearOfTheHud(const std::vector<engine::SceneObject*>& markers,
                             const std::string& what) {
        std::vector<const engine::SceneObject*> buttons;
        CollectButtons(Find("TopBand"), buttons);
        CollectButtons(Find(Names::kMapCanvas), buttons);
        ASSERT_GE(buttons.size(), 2u);
        // The dock takes the taps that land on it, between its buttons too.
        buttons.push_back(&Find(Names::kMapDock));
        const engine::Vec2 screen = engine::Screen::Size();
        engine::Camera& camera = *Find("MainCamera").GetComponent<engine::Camera>();
        const CameraMovement& movement = *Find("MainCamera").GetComponent<CameraMovement>();
        for (const float zoom : {movement.minZoomSize, 960.0f, movement.maxZoomSize})
            for (std::size_t m = 0; m < markers.size(); ++m) {
                engine::SceneObject& marker = *markers[m];
                camera.orthographicSize = zoom;
                Map().MoveCameraTo(marker.Position());
                host->RunFor(0.8);
                const engine::Rect rect = ScreenRect(marker);
                const std::string where = what + " " + std::to_string(m) + " at " + Describe(rect) +
                                          " zoom " + std::to_string(camera.orthographicSize);
                EXPECT_GE(rect.x, 0) << where;
                EXPECT_GE(rect.y, 0) << where;
                EXPECT_LE(rect.x + rect.w, screen.x) << where;
                EXPECT_LE(rect.y + rect.h, screen.y) << where;
                for (const engine::SceneObject* button : buttons) {
                    EXPECT_FALSE(Overlap(rect, ScreenRect(*button)))
                        << where << " lies under " << button->Name() << " "
                        << Describe(ScreenRect(*button));
                }
            }
    }
};

TEST_P(MapHudClearanceTest, EveryNodeMarkerOfEveryAreaLiesClearOfTheHud) {
    StartWith([](JsonPlayerData& save) {
        for (std::size_t area = 0; area < save.PlayerMapAreas->size(); ++area) {
            const auto count = (*save.PlayerMapAreas)[area].MapAreaNodes->size();
            for (std::size_t node = 0; node < count; ++node)
                Activate(save, static_cast<int>(area), static_cast<int>(node));
        }
    });
    OpenMap();
    std::vector<engine::SceneObject*> markers;
    for (MapAreaManager* area : Map().GetMapAreas()) {
        for (std::size_t node = 0; node < area->mapAreaNodes.size(); ++node) {
            engine::SceneObject* marker = MarkerOf(area->mapAreaId, static_cast<int>(node));
            ASSERT_NE(marker, nullptr) << area->mapAreaId << "/" << node;
            markers.push_back(marker);
        }
    }
    EXPECT_GE(markers.size(), 40u);
    ExpectClearOfTheHud(markers, "node marker");
}

TEST_P(MapHudClearanceTest, EveryAreasRewardMarkerLiesClearOfTheHud) {
    StartWith([](JsonPlayerData& save) {
        for (std::size_t area = 0; area < save.PlayerMapAreas->size(); ++area) {
            PlayerMapArea& saved = (*save.PlayerMapAreas)[area];
            CompleteNodes(save, static_cast<int>(area),
                          static_cast<int>(saved.MapAreaNodes->size()));
            saved.MapAreaCompleted = true;
            saved.MapAreaRewardClaimed = false;
        }
    });
    OpenMap();
    std::vector<engine::SceneObject*> markers;
    for (MapAreaRewardClaimMarkerManager* marker :
         Map().mapAreaRewardClaimManager->mapAreaRewardClaimButtons) {
        if (marker->Object().ActiveSelf()) markers.push_back(&marker->Object());
    }
    EXPECT_EQ(markers.size(), Map().GetMapAreas().size());
    ExpectClearOfTheHud(markers, "reward marker");
}

INSTANTIATE_TEST_SUITE_P(Windows, MapHudClearanceTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wagtide::testing
