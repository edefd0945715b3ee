#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/sdl/AtlasPacker.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/SdlTexture.h"

namespace engine {

// Where a picture is: a texture and the part of it that holds the picture, in texture
// coordinates (0 to 1 across the whole texture).
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    // A point of unit coordinates in the picture (0 to 1 across it) in the texture's.
    Vec2 Map(Vec2 unit) const { return {uv.x + unit.x * uv.w, uv.y + unit.y * uv.h}; }
};

class TextureAtlas;

// One picture in the atlas (or in a texture of its own), for as long as it lives: destroying or
// replacing it gives its room back to the atlas, from the atlas's next frame on.
class AtlasPiece {
  public:
    AtlasPiece() = default;
    ~AtlasPiece() { Release(); }
    AtlasPiece(AtlasPiece&& other) noexcept;
    AtlasPiece& operator=(AtlasPiece&& other) noexcept;
    AtlasPiece(const AtlasPiece&) = delete;
    AtlasPiece& operator=(const AtlasPiece&) = delete;

    explicit operator bool() const { return region_.texture != nullptr; }
    const TextureRegion& Region() const { return region_; }
    SDL_Texture* Texture() const { return region_.texture; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // On a shared page rather than in a texture of its own.
    bool OnPage() const { return page_ != nullptr; }

  private:
    friend class TextureAtlas;
    void Release();

    TextureAtlas* atlas_ = nullptr;
    void* page_ = nullptr;
    PackedRect room_;
    SdlTexturePtr own_;
    TextureRegion region_;
    int width_ = 0;
    int height_ = 0;
};

// Pictures, shapes and text rasters packed into a few large textures (pages), so that pieces
// drawn one after another share a texture and go out in one geometry call. Each piece keeps a
// one-texel border copied from its edge pixels, so linear filtering samples it exactly as it
// would a texture of its own. A piece too large for a page, or one that finds every page full
// when no more pages may be made, gets a texture of its own. Room given back is reused from the
// next frame on, never in the frame it was drawn in; pages left with nothing on them are dropped
// by Trim. Each page also holds a white spot for flat colour, so flat quads join the batch.
class TextureAtlas {
  public:
    // A page costs its whole size from the moment it is made (the driver clears it), so pages
    // are kept small enough that one holds a screen's pieces.
    struct Options {
        int pageSide = 1024;     // at most the renderer's largest texture
        int maxPieceSide = 256;  // larger pieces get their own texture
        int maxPages = 4;
    };

    explicit TextureAtlas(SDL_Renderer* renderer) : TextureAtlas(renderer, Options{}) {}
    TextureAtlas(SDL_Renderer* renderer, Options options);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The image uploaded as a blended, linearly filtered piece; an empty piece (logged) only
    // when not even a texture of its own can be made.
    AtlasPiece Add(const PixelImage& image);
    // A white spot to draw flat colour with: on `near` when that is a page, else on the first
    // page; no texture at all when there is no page.
    TextureRegion Blank(SDL_Texture* near);

    // Room given back since the last call may be reused from now on.
    void BeginFrame();
    // Drops the pages nothing is on, except the first.
    void Trim();
    // After the device lost its textures and every piece was dropped: starts afresh.
    void Reset();

    std::size_t PageCount() const { return pages_.size(); }
    std::size_t OwnTextures() const { return ownTextures_; }
    // The pieces on page `index` (the white spot not counted).
    int PiecesOnPage(std::size_t index) const;
    int PageSide() const { return options_.pageSide; }

  private:
    friend class AtlasPiece;
    struct Page {
        SdlTexturePtr texture;
        AtlasPacker packer;
        PackedRect blank;
        int pieces = 0;
    };
    struct Returned {
        Page* page = nullptr;
        PackedRect room;
        SdlTexturePtr own;
    };
    Page* NewPage();
    void GiveBack(AtlasPiece& piece);
    bool Upload(Page& page, const PackedRect& room, const PixelImage& image);

    SDL_Renderer* renderer_;
    Options options_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<Returned> returned_;
    std::size_t ownTextures_ = 0;
    bool pagesFailed_ = false;
    bool reportedFull_ = false;
};

}  // namespace engine
