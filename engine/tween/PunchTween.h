#pragma once

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Punches a position or scale: it springs towards origin + punch and swings back and forth with
// a shrinking amplitude until it rests exactly at the origin. vibrato: swings per second;
// elasticity (0..1): how far the swings go past the origin, 0 never passes it, 1 swings fully.
class PunchTween final : public PropertyTween<Vec2> {
  public:
    PunchTween(Getter getter, Setter setter, Vec2 punch, double seconds, int vibrato,
               float elasticity)
        : PropertyTween<Vec2>(std::move(getter), std::move(setter), Vec2{}, seconds),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity) {}

    // The offset, as a fraction of the punch, at eased progress e.
    static float Swing(float e, float swings, float elasticity);

  protected:
    void Begin() override;
    void Apply(std::int64_t loop, double local, bool fireCallbacks) override;
    void ApplyRewound() override;

  private:
    Vec2 punch_;
    int vibrato_;
    float elasticity_;
    Vec2 origin_{};
};

}  // namespace engine
