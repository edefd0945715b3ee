#pragma once

#include "engine/tween/PropertyTween.h"

namespace engine {

// Shortest: turns to the end angle the short way (at most 180 degrees).
// Beyond360: turns by exactly end - start degrees, whole turns included (a spinning wheel).
enum class RotateMode { Shortest, Beyond360 };

// Animates an angle in degrees.
class RotateTween final : public PropertyTween<float> {
  public:
    RotateTween(Getter getter, Setter setter, float endDegrees, double seconds, RotateMode mode)
        : PropertyTween<float>(std::move(getter), std::move(setter), endDegrees, seconds),
          mode_(mode) {}

    // The end angle the shortest way from start: start + the difference wrapped to (-180, 180].
    static float ShortestEnd(float start, float end);

  protected:
    void AdjustEnds(float& start, float& end) override;

  private:
    RotateMode mode_;
};

}  // namespace engine
