#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture in memory: 32-bit pixels 0xAARRGGBB with straight (not premultiplied) alpha, rows top
// to bottom. The SDL side uploads it as an ARGB8888 texture; everything that builds shapes,
// tiles and text images works on it without SDL.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Empty() const { return width <= 0 || height <= 0; }
};

std::uint32_t PackPixel(float r, float g, float b, float a);  // channels in [0, 1]
inline std::uint8_t PixelAlpha(std::uint32_t p) {
    return static_cast<std::uint8_t>(p >> 24);
}
inline std::uint8_t PixelRed(std::uint32_t p) {
    return static_cast<std::uint8_t>(p >> 16);
}
inline std::uint8_t PixelGreen(std::uint32_t p) {
    return static_cast<std::uint8_t>(p >> 8);
}
inline std::uint8_t PixelBlue(std::uint32_t p) {
    return static_cast<std::uint8_t>(p);
}

// Box-filtered resize: every destination pixel averages the source area it covers (alpha
// weighted, so transparent pixels do not darken edges). Good for the large downscales of emoji
// glyphs onto small tiles.
PixelImage ResizeArea(const PixelImage& source, int width, int height);

// Draws src over dst with its top-left corner at (x, y), scaled by opacity, straight-alpha
// "over" compositing; parts outside dst are cut off.
void BlendOver(PixelImage& dst, const PixelImage& src, int x, int y, float opacity = 1.0f);

}  // namespace engine
