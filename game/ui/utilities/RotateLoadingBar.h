#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

// Spins its object about the screen's z axis, forever, at a steady pace: right (clockwise on
// screen) by 350 degrees per `speed` seconds, left by 360. The turns add up past 360 degrees.
class RotateLoadingBar : public engine::Component {
  public:
    static constexpr float kRightTurnDegrees = -350.0f;
    static constexpr float kLeftTurnDegrees = 360.0f;

    void RotateImageRight(float speed);
    void RotateImageLeft(float speed);
    // Stops every animation of the object.
    void StopAllSpins();

  private:
    void Spin(float degrees, float seconds);
};

}  // namespace wagtide
