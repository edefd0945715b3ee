#pragma once

#include <cstdint>
#include <unordered_map>

#include <SDL2/SDL.h>

#include "engine/sdl/TextureAtlas.h"

namespace engine {

// A square white picture drawn as nine slices: corners of `border` texels keep their shape,
// edges and centre stretch. The shapes are symmetric about both middle lines, so only the
// top-left quarter is kept (`region`, size / 2 texels a side, the fold at its right and bottom
// edges); the painter mirrors it.
struct NineSlice {
    TextureRegion region;
    int size = 0;  // of the whole shape
    int border = 0;
};

// Rounded squares, rings and soft shadows, made once per radius (and width or blur) and kept
// for the whole run, as pieces of the texture atlas: a handful of sizes serve every panel.
class ShapeTextures {
  public:
    static constexpr int kMaxRadius = 256;
    static constexpr int kMaxBlur = 128;

    explicit ShapeTextures(TextureAtlas& atlas) : atlas_(atlas) {}

    const NineSlice* Rounded(int radius);
    const NineSlice* Ring(int radius, int width);
    const NineSlice* Shadow(int radius, int blur);
    void Clear() { cache_.clear(); }
    std::size_t Count() const { return cache_.size(); }

  private:
    struct Entry {
        AtlasPiece piece;
        NineSlice slice;
    };
    const NineSlice* Make(std::uint64_t key, const PixelImage& image, int border);

    TextureAtlas& atlas_;
    std::unordered_map<std::uint64_t, Entry> cache_;
};

}  // namespace engine
