#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/TextMeasurer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

namespace engine {

// Measures with the real fonts, through the same layout the text textures are drawn from;
// results are remembered, so layouts that ask every frame cost a hash lookup.
class SdlTextMeasurer final : public TextMeasurer {
  public:
    explicit SdlTextMeasurer(FontLibrary& fonts) : fonts_(fonts), layout_(fonts) {}

    Vec2 Measure(const TextRun* runs, std::uint32_t runCount, float fontSize,
                 float wrapWidth) override;

  private:
    static constexpr std::size_t kMaxRemembered = 8192;
    FontLibrary& fonts_;
    TextLayout layout_;
    std::unordered_map<std::uint64_t, Vec2> remembered_;
};

}  // namespace engine
