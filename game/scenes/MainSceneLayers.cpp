#include "game/scenes/MainSceneLayers.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/MainSceneLayout.h"
#include "game/scenes/MainSceneNames.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiBackdrop.h"
#include "game/ui/UiLayoutHelpers.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using namespace MainSceneLayout;

// Drawing order of the screen's layers, bottom first.
constexpr int kMainCanvasOrder = 0;
constexpr int kDragCanvasOrder = 10;
constexpr int kPopUpCanvasOrder = 20;
constexpr int kFlyingImagesCanvasOrder = 30;

}  // namespace

Layers CreateMainSceneLayers() {
    SceneObject* camera = SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->background = Palette::kBackground;

    Layers layers;
    layers.camera = camera;
    layers.main = MakeScreenCanvas(MainSceneNames::kMainCanvas, kMainCanvasOrder);
    layers.background = MakeScreenBackdrop(layers.main);
    // The screen is as wide as the reference screen and as tall as the canvas, at least the
    // reference height; the screen fit keeps it all visible.
    SceneObject* screen = layers.main->CreateChild("Screen");
    screen->SetAnchors({0.5f, 0}, {0.5f, 1});
    screen->SetSizeDelta({kScreenWidth, 0});
    layers.top = MakeChild(screen, "TopBand", {0.5f, 0}, {0, 0}, {kScreenWidth, kTopBandHeight});
    layers.middle = MakeFill(screen, "MiddleBand", 0, kTopBandHeight, 0, kBottomBandHeight);
    layers.bottom =
        MakeChild(screen, "BottomBand", {0.5f, 1}, {0, 0}, {kScreenWidth, kBottomBandHeight});
    layers.drag = MakeScreenCanvas(MainSceneNames::kDragCanvas, kDragCanvasOrder);
    layers.popUps = MakeScreenCanvas(MainSceneNames::kPopUpCanvas, kPopUpCanvasOrder);
    layers.flyingImages =
        MakeScreenCanvas(MainSceneNames::kFlyingImagesCanvas, kFlyingImagesCanvasOrder);
    return layers;
}

}  // namespace wagtide
