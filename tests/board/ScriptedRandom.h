#pragma once

#include <deque>

#include "engine/core/Random.h"

namespace wagtide::testing {

// Returns queued integers in order (clamped into the asked range); once the queue is empty it
// returns the lower bound. Float draws return the lower end.
class ScriptedRandom final : public engine::Random {
  public:
    void Push(int value) { values_.push_back(value); }
    int Range(int minInclusive, int maxExclusive) override {
        lastMin = minInclusive;
        lastMax = maxExclusive;
        if (values_.empty()) return minInclusive;
        int v = values_.front();
        values_.pop_front();
        if (v < minInclusive) v = minInclusive;
        if (maxExclusive > minInclusive && v >= maxExclusive) v = maxExclusive - 1;
        return v;
    }
    float Range(float a, float /*b*/) override { return a; }

    int lastMin = 0;
    int lastMax = 0;

  private:
    std::deque<int> values_;
};

}  // namespace wagtide::testing
