#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wagtide {

// On wide screens (height ÷ width at most 1.44, tablets) the canvas scaler on this object
// matches width and height 0.65, so the screen's parts keep a usable size.
class ScaleScreen : public engine::Component {
  public:
    static constexpr float kWideAspect = 1.44f;
    static constexpr float kWideMatch = 0.65f;

    static bool IsWide(engine::Vec2 screenSize) {
        return screenSize.x > 0 && screenSize.y / screenSize.x <= kWideAspect;
    }

  protected:
    void Awake() override;
};

}  // namespace wagtide
