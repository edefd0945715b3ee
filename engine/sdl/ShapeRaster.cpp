#include "engine/sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::ShapeRaster {

namespace {

// Gives full opacity half a pixel inside the edge, 0.5 on it and none half a pixel outside.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Color Shade(Color c, float amount) {
    // amount > 0 mixes towards white, < 0 towards black.
    const float t = std::abs(amount);
    const float target = amount > 0 ? 1.0f : 0.0f;
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

// Fills an image whose pixels mirror about both middle lines: each pixel of the top-left quarter
// (with the middle row and column of an odd size) is worked out once and copied to the others.
template <class Pixel>
void FillMirrored(PixelImage& image, Pixel pixel) {
    const int halfW = (image.width + 1) / 2;
    const int halfH = (image.height + 1) / 2;
    for (int y = 0; y < halfH; ++y)
        for (int x = 0; x < halfW; ++x) {
            const std::uint32_t value = pixel(x, y);
            const int mx = image.width - 1 - x;
            const int my = image.height - 1 - y;
            image.At(x, y) = value;
            image.At(mx, y) = value;
            image.At(x, my) = value;
            image.At(mx, my) = value;
        }
}

}  // namespace

// Measures from the inner box that holds the corner circles' centres: the square root handles
// points beyond it, the min term points within it. For a 10 by 10 box with radius 2, the centre
// has qx = qy = -3, so the distance is 0 - 3 - 2 = -5.
float RoundedBoxDistance(Vec2 p, Rect box, float radius) {
    const Vec2 c = box.Center();
    radius = std::min({radius, box.w * 0.5f, box.h * 0.5f});
    const float qx = std::abs(p.x - c.x) - (box.w * 0.5f - radius);
    const float qy = std::abs(p.y - c.y) - (box.h * 0.5f - radius);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

PixelImage RoundedSquare(int radius) {
    radius = std::max(radius, 1);
    const int size = 2 * radius + 2;
    PixelImage image(size, size);
    const Rect box{0, 0, static_cast<float>(size), static_cast<float>(size)};
    const std::uint32_t clear = PackPixel(1, 1, 1, 0);
    const std::uint32_t solid = PackPixel(1, 1, 1, 1);
    const int half = (size + 1) / 2;
    for (int y = 0; y < half; ++y) {
        const auto coverage = [&](int x) {
            return Coverage(
                RoundedBoxDistance({x + 0.5f, y + 0.5f}, box, static_cast<float>(radius)));
        };
        // Along the left half of a row the coverage never falls as x goes inwards, so only the
        // anti-aliased run between the first touched and the first whole pixel is worked out.
        const auto firstWhere = [&](int from, auto reached) {
            int lo = from, hi = half;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (reached(coverage(mid)))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        };
        const int touched = firstWhere(0, [](float c) { return c > 0.0f; });
        const int whole = firstWhere(touched, [](float c) { return c >= 1.0f; });
        std::uint32_t* row = &image.At(0, y);
        std::fill(row, row + touched, clear);
        for (int x = touched; x < whole; ++x) row[x] = PackPixel(1, 1, 1, coverage(x));
        std::fill(row + whole, row + half, solid);
        for (int x = 0; x < half; ++x) row[size - 1 - x] = row[x];
        std::copy(row, row + size, &image.At(0, size - 1 - y));
    }
    return image;
}

PixelImage RoundedRing(int radius, int width) {
    radius = std::max(radius, 1);
    width = std::clamp(width, 1, radius);
    const int size = 2 * radius + 2;
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    const float w = static_cast<float>(width);
    const Rect outer{0, 0, s, s};
    const Rect inner{w, w, s - 2 * w, s - 2 * w};
    FillMirrored(image, [&](int x, int y) {
        const Vec2 p{x + 0.5f, y + 0.5f};
        const float a = Coverage(RoundedBoxDistance(p, outer, static_cast<float>(radius))) -
                        Coverage(RoundedBoxDistance(p, inner, std::max(radius - w, 0.0f)));
        return PackPixel(1, 1, 1, std::max(a, 0.0f));
    });
    return image;
}

PixelImage SoftShadow(int radius, int blur) {
    radius = std::max(radius, 0);
    blur = std::max(blur, 1);
    const int size =
        2 * static_cast<int>(ShadowBorder(static_cast<float>(radius), static_cast<float>(blur))) +
        2;
    PixelImage image(size, size);
    const float b = static_cast<float>(blur);
    const Rect box{b, b, size - 2 * b, size - 2 * b};
    const float sigma = b * 0.5f;
    FillMirrored(image, [&](int x, int y) {
        const float d = RoundedBoxDistance({x + 0.5f, y + 0.5f}, box, static_cast<float>(radius));
        return PackPixel(1, 1, 1, 0.5f * std::erfc(d / (sigma * std::sqrt(2.0f))));
    });
    return image;
}

PixelImage ItemTile(int width, int height, Color color) {
    PixelImage image(std::max(width, 1), std::max(height, 1));
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float radius = std::min(w, h) * 0.24f;
    const float lip = std::max(2.0f, h * 0.06f);
    const Rect whole{0, 0, w, h};
    const Rect face{0, 0, w, h - lip};
    const Color top = Shade(color, 0.16f);
    const Color bottom = Shade(color, -0.02f);
    const Color lipColor = Shade(color, -0.22f);
    for (int y = 0; y < image.height; ++y) {
        // Runs from 0 to 1 down the face. It passes 1 in the lip rows, but inFace reaches 0 half a
        // pixel below the face, so the lip colour takes over there.
        const float t = (y + 0.5f) / (h - lip);
        const Color faceColor{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                              top.b + (bottom.b - top.b) * t, 1};
        for (int x = 0; x < image.width; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float all = Coverage(RoundedBoxDistance(p, whole, radius));
            if (all <= 0.0f) continue;
            const float inFace = Coverage(RoundedBoxDistance(p, face, radius));
            const Color c{lipColor.r + (faceColor.r - lipColor.r) * inFace,
                          lipColor.g + (faceColor.g - lipColor.g) * inFace,
                          lipColor.b + (faceColor.b - lipColor.b) * inFace, 1};
            image.At(x, y) = PackPixel(c.r, c.g, c.b, all * color.a);
        }
    }
    return image;
}

}  // namespace engine::ShapeRaster
