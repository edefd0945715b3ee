/*
 * Brings the end angle to within half a turn of the start.
 */
#include "engine/tween/RotateTween.h"

#include <cmath>

namespace engine {

// From 350 to 10 the difference -340 becomes 20, so the end is 370.
float RotateTween::ShortestEnd(float start, float end) {
    float difference = std::fmod(end - start, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    if (difference <= -180.0f) difference += 360.0f;
    return start + difference;
}

void RotateTween::AdjustEnds(float& start, float& end) {
    if (mode_ == RotateMode::Shortest && !relative_) end = ShortestEnd(start, end);
}

}  // namespace engine
