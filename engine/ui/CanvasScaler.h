#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Scales the canvas on its object with the screen: the reference resolution (portrait
// 1080 × 1920 units) maps onto the screen, matching the width (match 0), the height (match 1) or
// a logarithmic blend of both. The frame loop applies it before input and drawing.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<CanvasScaler>(*this);
    }

    float ScaleFactorFor(Vec2 screenSize) const;
    // Sets the scale factor of the canvas on the same object.
    void Apply(Vec2 screenSize);
};

}  // namespace engine
