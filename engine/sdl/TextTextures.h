#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL2/SDL.h>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextureAtlas.h"

namespace engine {

// A label's rendered block: the texture holds the laid-out lines at a whole pixel size, with
// `pad` texels of room for the outline on every side. Drawn at a font size f, it is scaled by
// f / pixelSize.
struct TextTexture {
    TextureRegion region;
    int width = 0;
    int height = 0;
    float pad = 0;
    float pixelSize = 0;
};

// Rendered labels by cache key. A label is drawn again into its texture only when its revision,
// alignment, outline or wrap changes; a size that changes every frame (a scale tween) is drawn by
// scaling the texture and rendered crisp again once it holds still. Labels without a cache key
// are keyed by their content. Textures unused for a while are released. The blocks are pieces of
// the texture atlas, so a label drawn anew gives its old room back.
class TextTextures {
  public:
    TextTextures(TextureAtlas& atlas, FontLibrary& fonts)
        : atlas_(atlas), fonts_(fonts), layout_(fonts) {}

    const TextTexture* Get(const DrawText& text, std::uint64_t frame);
    void ReleaseUnused(std::uint64_t frame, std::uint64_t unusedFrames);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    std::uint64_t RenderCount() const { return renders_; }

  private:
    struct Entry {
        AtlasPiece piece;
        TextTexture texture;
        std::uint64_t revision = 0;
        float renderedSize = 0;  // font size asked for when it was rendered
        float renderedWrap = 0;  // wrap width then, 0 without wrapping
        float outline = 0;
        HorizontalAlign align = HorizontalAlign::Center;
        float pendingSize = 0;
        std::uint64_t lastUsed = 0;
    };
    bool Render(const DrawText& text, Entry& entry);
    void DrawEmoji(PixelImage& image, const TextPiece& piece, const std::string& text, int outline);

    TextureAtlas& atlas_;
    FontLibrary& fonts_;
    TextLayout layout_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t renders_ = 0;
};

}  // namespace engine
