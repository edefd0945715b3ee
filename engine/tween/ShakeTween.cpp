/*
 * Draws a path of random offsets once, at the start, and then walks it in straight lines between
 * neighbours. Since the path is stored, showing the same progress again gives the same position.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ShakeTween::Begin() {
    origin_ = getter_ ? getter_() : Vec2{};
    // Vibrato 10 over 0.5 seconds gives 5 steps: four random offsets, fading by 0.8, 0.6, 0.4 and
    // 0.2, between two zeros. At least two steps leave room for one real offset.
    int steps = std::max(2, static_cast<int>(std::lround(vibrato_ * duration)));
    float spread = std::clamp(randomness_, 0.0f, 180.0f);
    offsets_.assign(1, Vec2{});
    float angle = random_.Range(0.0f, 360.0f);
    for (int k = 1; k < steps; ++k) {
        if (k > 1) angle += 180.0f + random_.Range(-spread, spread);
        float size = fadeOut_ ? 1.0f - static_cast<float>(k) / static_cast<float>(steps) : 1.0f;
        float radians = angle * std::numbers::pi_v<float> / 180.0f;
        offsets_.push_back(
            {std::cos(radians) * strength_.x * size, std::sin(radians) * strength_.y * size});
    }
    offsets_.push_back(Vec2{});
}

void ShakeTween::Apply(std::int64_t loop, double local, bool /*fireCallbacks*/) {
    float e = Progress(loop, local);
    float position = e * static_cast<float>(offsets_.size() - 1);
    auto index = static_cast<std::size_t>(std::floor(position));
    // The last point has no neighbour to blend with, so the origin itself is written.
    if (index >= offsets_.size() - 1) {
        if (setter_) setter_(origin_);
        return;
    }
    float fraction = position - static_cast<float>(index);
    Vec2 offset = TweenValue<Vec2>::Lerp(offsets_[index], offsets_[index + 1], fraction);
    if (setter_) setter_(origin_ + offset);
}

void ShakeTween::ApplyRewound() {
    if (setter_) setter_(origin_);
}

}  // namespace engine
