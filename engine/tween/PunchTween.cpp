/*
 * Turns eased progress into a decaying sine offset around the value read at the start, and writes
 * that value back unchanged at both ends and on rewind.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchTween::Swing(float e, float swings, float elasticity) {
    // With 10 swings, e = 0.05 gives 0.95 and e = 0.15 gives -0.85 times the elasticity.
    if (e <= 0.0f || e >= 1.0f) return 0.0f;
    float wave = std::sin(e * std::numbers::pi_v<float> * swings);
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1.0f - e);
}

void PunchTween::Begin() {
    origin_ = getter_ ? getter_() : Vec2{};
}

void PunchTween::Apply(std::int64_t loop, double local, bool /*fireCallbacks*/) {
    float swings = std::max(1.0f, static_cast<float>(vibrato_ * duration));
    float s = Swing(Progress(loop, local), swings, elasticity_);
    if (setter_) setter_(origin_ + punch_ * s);
}

void PunchTween::ApplyRewound() {
    if (setter_) setter_(origin_);
}

}  // namespace engine
