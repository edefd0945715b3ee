/*
 * Draws integers and floats from one seeded engine, so results depend on the seed and the order of
 * calls.
 */
#include "engine/core/Random.h"

namespace engine {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<long long> dist(minInclusive,
                                                  static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(engine_));
}

float SeededRandom::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // Uniform over the closed range [a, b].
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    // Both ends are reachable: a draw of 0 gives t = 0 and 2^24, exact in a float, gives t = 1.
    float t = static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
    return a + (b - a) * t;
}

}  // namespace engine
