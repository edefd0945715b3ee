/*
 * Builds screen canvases and picks, on enable and on each update, which screen dimension their
 * scaler matches, so a resized window is refitted while running.
 */
#include "game/ui/ScreenFit.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/UiLayoutHelpers.h"

namespace wagtide {

void ScreenFit::Fit() {
    auto* scaler = Object().GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Vec2 reference = scaler->referenceResolution;
    if (screen.y <= 0 || reference.y <= 0) return;
    // With a 1080 × 1920 reference (0.5625), a 1536 × 2048 screen (0.75) matches the height and a
    // 1080 × 2400 one (0.45) the width.
    const bool wider = screen.x / screen.y > reference.x / reference.y;
    scaler->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}

engine::SceneObject* MakeScreenCanvas(std::string name, int sortOrder) {
    engine::SceneObject* root = engine::SceneObject::Create(std::move(name));
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = sortOrder;
    // Added before ScreenFit, which looks the scaler up on the same object.
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<ScreenFit>();
    return root;
}

engine::SceneObject* MakeReferenceArea(engine::SceneObject* canvas, std::string name) {
    return MakeChild(canvas, std::move(name), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
}

}  // namespace wagtide
