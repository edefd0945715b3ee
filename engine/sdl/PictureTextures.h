#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/PictureManifest.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTexture.h"

namespace engine {

struct PictureTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Textures of manifest pictures at the sizes they are shown. The source of a picture (the emoji
// glyph rendered once from the colour font, the PNG file, or the SVG file's text, which is
// rasterised at each size so it stays crisp) is kept in memory; each size shown
// gets its own texture, box-filtered down from the source and, for pictures with a tile colour,
// drawn on a rounded item tile. Sizes are rounded up to a few pixels so a scale tween reuses
// textures, and at most a few new sizes are made per frame (a nearby size stands in meanwhile).
class PictureTextures {
  public:
    static constexpr int kMaxNewPerFrame = 24;
    static constexpr int kMaxSide = 1024;

    PictureTextures(SDL_Renderer* renderer, FontLibrary& fonts)
        : renderer_(renderer), fonts_(fonts) {}

    // Width and height of the picture's source, {0, 0} when it cannot be loaded.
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

    static int QuantizeSide(float pixels);

  private:
    struct Source {
        PixelImage image;
        // The file of an SVG picture, drawn afresh at every size it is shown.
        std::string vector;
        bool loaded = false;
    };
    struct Sized {
        SdlTexturePtr owned;
        PictureTexture texture;
        std::uint64_t lastUsed = 0;
    };
    const Source& SourceOf(const PictureEntry& entry);
    PixelImage Compose(const PictureEntry& entry, const Source& from, int width, int height);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<const PictureEntry*, Source> sources_;
    std::unordered_map<const PictureEntry*, std::vector<Sized>> sized_;
    int madeThisFrame_ = 0;
};

}  // namespace engine
