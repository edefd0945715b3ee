/*
 * Adjusts the canvas scaler once, on waking: 1536 by 2048 gives 1.33 and counts as wide, 1080 by
 * 1920 gives 1.78 and changes nothing.
 */
#include "game/ui/utilities/ScaleScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

namespace wagtide {

void ScaleScreen::Awake() {
    auto* scaler = Object().GetComponent<engine::CanvasScaler>();
    if (scaler != nullptr && IsWide(engine::Screen::Size())) scaler->matchWidthOrHeight = kWideMatch;
}

}  // namespace wagtide
