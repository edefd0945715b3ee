#pragma once

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Moves a position to an end point in `count` hops of height `power` (along +y; a negative
// power hops the other way). The eased progress drives both the way and the hops; each hop is a
// parabola that lands on the straight line between start and end.
class JumpTween final : public PropertyTween<Vec2> {
  public:
    JumpTween(Getter getter, Setter setter, Vec2 end, float power, int count, double seconds)
        : PropertyTween<Vec2>(std::move(getter), std::move(setter), end, seconds),
          power_(power),
          count_(count < 1 ? 1 : count) {}

  protected:
    void Apply(std::int64_t loop, double local, bool fireCallbacks) override;

  private:
    float power_;
    int count_;
};

}  // namespace engine
