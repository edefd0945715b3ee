#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wagtide {

// A gentle endless motion of its object while it is enabled: a rock from side to side or a
// breathing pulse. Makes idle things on screen look alive.
class IdleMotion : public engine::Component {
  public:
    enum class Kind { Rock, Pulse };

    Kind kind = Kind::Rock;
    // Degrees each way for a rock, added scale for a pulse.
    float amount = 6.0f;
    // Seconds of one swing.
    float seconds = 0.9f;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<IdleMotion>(*this);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::TweenHandle motion_;
};

}  // namespace wagtide
