/*
 * Measures rich text by laying it out at a whole pixel size and scaling the result back,
 * remembering sizes under a hash of the runs' measurable parts, font size and wrap width.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/TextHash.h"

namespace engine {

Vec2 SdlTextMeasurer::Measure(const TextRun* runs, std::uint32_t runCount, float fontSize,
                              float wrapWidth) {
    if (!(fontSize > 0)) return {};
    TextHash hash;
    hash.AddRuns(runs, runCount, false);
    hash.Add(fontSize);
    hash.Add(wrapWidth > 0 ? wrapWidth : 0.0f);
    if (auto it = remembered_.find(hash.Value()); it != remembered_.end()) return it->second;

    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(fontSize)), 1, FontLibrary::kMaxPixelSize);
    // Font size 20.4 is laid out at 20 with scale 1.02, so wrapWidth is divided by 1.02 before the
    // layout and the result multiplied by it.
    const float scale = fontSize / static_cast<float>(pixelSize);
    layout_.Run(runs, runCount, pixelSize, wrapWidth > 0 ? wrapWidth / scale : 0.0f,
                HorizontalAlign::Left);
    const Vec2 size = layout_.Size() * scale;
    if (remembered_.size() >= kMaxRemembered) remembered_.clear();
    remembered_.emplace(hash.Value(), size);
    return size;
}

}  // namespace engine
