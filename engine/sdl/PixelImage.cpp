/*
 * Packs, scales and blends images whose pixels hold alpha, red, green and blue from the high byte
 * down, with colour not multiplied by alpha. Both image operations therefore weight colours by
 * alpha and divide it out again before PackPixel.
 */
#include "engine/sdl/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint32_t ToByte(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Components run from 0 to 1 and are clamped, then rounded; opaque red is 0xffff0000.
std::uint32_t PackPixel(float r, float g, float b, float a) {
    return (ToByte(a) << 24) | (ToByte(r) << 16) | (ToByte(g) << 8) | ToByte(b);
}

// Averages the source area under each output pixel. Shrinking 3 columns to 2 gives sx = 1.5, so
// the first output column takes all of column 0 and half of column 1.
PixelImage ResizeArea(const PixelImage& source, int width, int height) {
    PixelImage out(std::max(width, 0), std::max(height, 0));
    if (source.Empty() || out.Empty()) return out;
    const double sx = static_cast<double>(source.width) / out.width;
    const double sy = static_cast<double>(source.height) / out.height;
    for (int y = 0; y < out.height; ++y) {
        const double y0 = y * sy;
        // The limit keeps rounding from reaching past the last row.
        const double y1 = std::min<double>((y + 1) * sy, source.height);
        for (int x = 0; x < out.width; ++x) {
            const double x0 = x * sx;
            const double x1 = std::min<double>((x + 1) * sx, source.width);
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int iy = static_cast<int>(y0); iy < y1; ++iy) {
                const double wy = std::min<double>(iy + 1, y1) - std::max<double>(iy, y0);
                for (int ix = static_cast<int>(x0); ix < x1; ++ix) {
                    const double w = wy * (std::min<double>(ix + 1, x1) - std::max<double>(ix, x0));
                    const std::uint32_t p = source.At(ix, iy);
                    // Weighting by alpha keeps the hidden colour of transparent pixels out of the
                    // edges.
                    const double pa = PixelAlpha(p) * w;
                    a += pa;
                    r += PixelRed(p) * pa;
                    g += PixelGreen(p) * pa;
                    b += PixelBlue(p) * pa;
                    area += w;
                }
            }
            // A fully transparent area has no colour to divide out, so the pixel stays as
            // constructed.
            if (a <= 0.0 || area <= 0.0) continue;
            out.At(x, y) =
                PackPixel(static_cast<float>(r / a / 255.0), static_cast<float>(g / a / 255.0),
                          static_cast<float>(b / a / 255.0), static_cast<float>(a / area / 255.0));
        }
    }
    return out;
}

void BlendOver(PixelImage& dst, const PixelImage& src, int x, int y, float opacity) {
    // Clips to the overlap: x = -3 starts at source column 3, and no overlap leaves the loops
    // empty.
    const int xBegin = std::max(0, -x);
    const int yBegin = std::max(0, -y);
    const int xEnd = std::min(src.width, dst.width - x);
    const int yEnd = std::min(src.height, dst.height - y);
    for (int sy = yBegin; sy < yEnd; ++sy) {
        for (int sx = xBegin; sx < xEnd; ++sx) {
            const std::uint32_t s = src.At(sx, sy);
            const float sa = PixelAlpha(s) / 255.0f * opacity;
            // This also ensures that oa is above zero for the division in mix.
            if (sa <= 0.0f) continue;
            std::uint32_t& d = dst.At(x + sx, y + sy);
            const float da = PixelAlpha(d) / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            // Opaque white at opacity 0.5 over opaque black gives 0.5, stored as 128.
            auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                return (sc / 255.0f * sa + dc / 255.0f * da * (1.0f - sa)) / oa;
            };
            d = PackPixel(mix(PixelRed(s), PixelRed(d)), mix(PixelGreen(s), PixelGreen(d)),
                          mix(PixelBlue(s), PixelBlue(d)), oa);
        }
    }
}

}  // namespace engine
