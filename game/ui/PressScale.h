#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace wagtide {

// Press feedback for the button on the same object: while the pointer holds it the object
// shrinks a little and its face sinks onto its lip; on release it springs back with a small
// overshoot.
class PressScale : public engine::Component {
  public:
    float pressedScale = 0.93f;
    float downSeconds = 0.06f;
    float upSeconds = 0.25f;
    engine::ObjectRef face;  // optional: moved down by faceTravel while pressed
    float faceTravel = 0.0f;

    void SetPressed(bool pressed);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    engine::TweenHandle scale_;
    engine::TweenHandle sink_;
    engine::Vec2 faceRest_;
    bool restKnown_ = false;
};

}  // namespace wagtide
