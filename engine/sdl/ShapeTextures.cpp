#include "engine/sdl/ShapeTextures.h"

#include <algorithm>

#include "engine/sdl/ShapeRaster.h"

namespace engine {

namespace {

std::uint64_t Key(std::uint64_t kind, int a, int b) {
    // Packs b into the low 24 bits, a above it and the kind from bit 48. The clamped, non-negative
    // sizes fit their fields, so different shapes cannot share a key.
    return (kind << 48) | (static_cast<std::uint64_t>(a) << 24) | static_cast<std::uint64_t>(b);
}

}  // namespace

const NineSlice* ShapeTextures::Make(std::uint64_t key, const PixelImage& image, int border) {
    // Every shape is 2 × border + 2 texels, mirrored about its middle lines: its top-left
    // quarter is all there is to keep.
    const int half = image.width / 2;
    PixelImage quarter(half, half);
    for (int y = 0; y < half; ++y)
        std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, half,
                    quarter.pixels.begin() + static_cast<std::ptrdiff_t>(y) * half);
    AtlasPiece piece = atlas_.Add(quarter);
    if (!piece) return nullptr;
    Entry& entry = cache_[key];
    entry.slice = {piece.Region(), image.width, border};
    entry.piece = std::move(piece);
    return &entry.slice;
}

const NineSlice* ShapeTextures::Rounded(int radius) {
    radius = std::clamp(radius, 1, kMaxRadius);
    const std::uint64_t key = Key(1, radius, 0);
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second.slice;
    return Make(key, ShapeRaster::RoundedSquare(radius), radius);
}

const NineSlice* ShapeTextures::Ring(int radius, int width) {
    radius = std::clamp(radius, 1, kMaxRadius);
    width = std::clamp(width, 1, radius);
    const std::uint64_t key = Key(2, radius, width);
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second.slice;
    return Make(key, ShapeRaster::RoundedRing(radius, width), radius);
}

const NineSlice* ShapeTextures::Shadow(int radius, int blur) {
    radius = std::clamp(radius, 0, kMaxRadius);
    blur = std::clamp(blur, 1, kMaxBlur);
    const std::uint64_t key = Key(3, radius, blur);
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second.slice;
    return Make(key, ShapeRaster::SoftShadow(radius, blur),
                static_cast<int>(ShapeRaster::ShadowBorder(static_cast<float>(radius),
                                                           static_cast<float>(blur))));
}

}  // namespace engine
