/*
 * Computes one scale factor from the screen and reference sizes and hands it to the canvas on the
 * same object, if there is one.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms weighs doubling and halving alike: twice the reference width at the
    // reference height with match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply(Vec2 screenSize) {
    if (auto* canvas = Object().GetComponent<Canvas>()) {
        canvas->SetScaleFactor(ScaleFactorFor(screenSize));
    }
}

}  // namespace engine
