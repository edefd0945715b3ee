#pragma once

#include "engine/render/TextMeasurer.h"

namespace engine {

// Repeatable text sizes for tests: every character advances advanceRatio × font size (times the
// run's size scale), lines are lineHeightRatio × font size high, wrapping breaks at spaces (a
// word longer than the width gets a line of its own).
class FixedAdvanceTextMeasurer final : public TextMeasurer {
  public:
    float advanceRatio = 0.5f;
    float lineHeightRatio = 1.2f;

    Vec2 Measure(const TextRun* runs, std::uint32_t runCount, float fontSize,
                 float wrapWidth) override;
};

}  // namespace engine
