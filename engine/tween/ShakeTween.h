#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Shakes a position or scale around the value it has when the shake starts, and ends exactly
// there. vibrato: shakes per second; randomness (0..180 degrees): how far each shake's direction
// may stray from the opposite of the previous one; fadeOut: the shakes shrink to nothing.
// Directions are drawn from the given random source when the shake starts.
class ShakeTween final : public PropertyTween<Vec2> {
  public:
    ShakeTween(Getter getter, Setter setter, double seconds, Vec2 strength, int vibrato,
               float randomness, bool fadeOut, Random& random)
        : PropertyTween<Vec2>(std::move(getter), std::move(setter), Vec2{}, seconds),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(randomness),
          fadeOut_(fadeOut),
          random_(random) {}

    const std::vector<Vec2>& Offsets() const { return offsets_; }

  protected:
    void Begin() override;
    void Apply(std::int64_t loop, double local, bool fireCallbacks) override;
    void ApplyRewound() override;

  private:
    Vec2 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Random& random_;
    Vec2 origin_{};
    // Offsets from the origin at equal steps of the eased progress; first and last are zero.
    std::vector<Vec2> offsets_;
};

}  // namespace engine
