#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of random numbers. Integer ranges exclude the upper bound (Range(0, 100)
// yields 0..99; an empty range yields its minimum); float ranges include both ends and accept
// min > max.
class Random {
  public:
    virtual ~Random() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float a, float b) = 0;
    // A value in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
};

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed = 5489u) : engine_(seed) {}
    void Reseed(std::uint64_t seed) { engine_.seed(seed); }
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float a, float b) override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
