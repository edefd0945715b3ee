#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/PictureManifest.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TextureAtlas.h"

namespace engine {

struct PictureTexture {
    TextureRegion region;
    int width = 0;
    int height = 0;
};

// Textures of manifest pictures at the sizes they are shown. The source of a picture is kept in
// memory: the emoji glyph rendered once from the colour font, the PNG file's pixels, or the SVG
// file's text with the size it declares (an SVG is never drawn at its own size, only at each size
// it is shown, so it stays crisp and a large one costs only the pixels on screen). Each size shown
// gets its own texture, box-filtered down from the pixels or drawn from the SVG and, for pictures
// with a tile colour, drawn on a rounded item tile. Sizes are rounded up to a few pixels so a scale
// tween reuses textures, and at most a few new sizes are made per frame (a nearby size stands in
// meanwhile). The sizes are pieces of the texture atlas.
class PictureTextures {
  public:
    static constexpr int kMaxNewPerFrame = 24;
    static constexpr int kMaxSide = 1024;

    PictureTextures(TextureAtlas& atlas, FontLibrary& fonts) : atlas_(atlas), fonts_(fonts) {}

    // Width and height of the picture's source (an SVG's declared size), {0, 0} when it cannot
    // be loaded. Draws nothing.
    Vec2 SourceSize(const PictureEntry& entry);
    // The picture drawn at about width × height pixels; null when it cannot be loaded.
    const PictureTexture* Get(const PictureEntry& entry, int width, int height,
                              std::uint64_t frame);
    void BeginFrame() { madeThisFrame_ = 0; }
    void ReleaseUnused(std::uint64_t frame, std::uint64_t unusedFrames);
    void Clear() {
        sized_.clear();
        sources_.clear();
    }
    std::size_t TextureCount() const;
    // Bytes of source pixels kept (PNG and glyph pictures; an SVG keeps none).
    std::size_t SourcePixelBytes() const;

    static int QuantizeSide(float pixels);

  private:
    struct Source {
        // The pixels of a PNG or glyph picture.
        PixelImage image;
        // The file of an SVG picture, drawn afresh at every size it is shown.
        std::string vector;
        Vec2 size;
        bool Drawable() const { return !image.Empty() || !vector.empty(); }
    };
    struct Sized {
        AtlasPiece piece;
        PictureTexture texture;
        std::uint64_t lastUsed = 0;
    };
    Source& SourceOf(const PictureEntry& entry);
    void LoadGlyph(const PictureEntry& entry, Source& source);
    // The picture at width × height; empty when an SVG cannot be drawn (it then falls back to
    // its glyph from the next call on).
    PixelImage Compose(const PictureEntry& entry, Source& from, int width, int height);

    TextureAtlas& atlas_;
    FontLibrary& fonts_;
    std::unordered_map<const PictureEntry*, Source> sources_;
    std::unordered_map<const PictureEntry*, std::vector<Sized>> sized_;
    int madeThisFrame_ = 0;
};

}  // namespace engine
