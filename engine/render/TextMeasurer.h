#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// Size in pixels that runs of text take at a font size; wrapWidth <= 0 means one line per
// explicit line break. Backends provide it: the SDL one from the real font, the headless one from
// a fixed advance, so layouts are repeatable in tests.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual Vec2 Measure(const TextRun* runs, std::uint32_t runCount, float fontSize,
                         float wrapWidth) = 0;
};

}  // namespace engine
