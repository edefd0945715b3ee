/*
 * Adds a hop's height to the straight-line position before handing it to the setter.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>

namespace engine {

void JumpTween::Apply(std::int64_t loop, double local, bool /*fireCallbacks*/) {
    Vec2 base = ValueAt(loop, local);
    float e = Progress(loop, local);
    float hops = e * static_cast<float>(count_);
    float u = hops - std::floor(hops);
    if (e <= 0.0f || e >= 1.0f) u = 0.0f;
    // The factor 4 makes the peak equal power_: at u = 0.5, 4 * 0.5 * 0.5 is 1.
    base.y += power_ * 4.0f * u * (1.0f - u);
    if (setter_) setter_(base);
}

}  // namespace engine
