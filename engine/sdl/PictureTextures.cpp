#include "engine/sdl/PictureTextures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdl/ShapeRaster.h"
#include "engine/sdl/SvgSize.h"

namespace engine {
namespace {

// The SVG drawn to fit width × height pixels, keeping its proportions (0 × 0: its own size).
SDL_Surface* RasteriseSvg(const std::string& text, int width, int height) {
    // The stream reads the text in place, and the SVG loader does not close it, so it is closed
    // here.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

// Rounds up to a multiple of 2, 4 or 8 depending on size: 61.2 becomes 62, 130 becomes 132 and 300
// becomes 304. Anything below 1 gives 2.
int PictureTextures::QuantizeSide(float pixels) {
    const int v = static_cast<int>(std::ceil(std::max(pixels, 1.0f)));
    const int step = v <= 64 ? 2 : v <= 256 ? 4 : 8;
    return std::min((v + step - 1) / step * step, kMaxSide);
}

PictureTextures::Source& PictureTextures::SourceOf(const PictureEntry& entry) {
    auto [it, fresh] = sources_.try_emplace(&entry);
    Source& source = it->second;
    if (!fresh) return source;
    if (!entry.svg.empty()) {
        std::optional<std::string> text = Files::ReadText(entry.svg);
        if (!text) {
            Log::Error("cannot read picture " + entry.svg.string());
        } else if (const std::optional<Vec2> size = SvgDeclaredSize(*text)) {
            source.size = *size;
            source.vector = std::move(*text);
        } else {
            // A file that declares no size is drawn once at its own size to learn it.
            SdlSurfacePtr surface(RasteriseSvg(*text, 0, 0));
            if (!surface || surface->w <= 0 || surface->h <= 0) {
                Log::Error("cannot load picture " + entry.svg.string() + ": " + IMG_GetError());
            } else {
                source.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
                source.vector = std::move(*text);
            }
        }
    } else if (!entry.png.empty()) {
        SdlSurfacePtr surface(IMG_Load(entry.png.string().c_str()));
        if (!surface)
            Log::Error("cannot load picture " + entry.png.string() + ": " + IMG_GetError());
        else
            source.image = ImageFromSurface(surface.get());
    }
    if (!source.Drawable()) LoadGlyph(entry, source);
    if (!source.image.Empty())
        source.size = {static_cast<float>(source.image.width),
                       static_cast<float>(source.image.height)};
    return source;
}

// A glyph picture, or the glyph a file picture keeps for when its file cannot be drawn.
void PictureTextures::LoadGlyph(const PictureEntry& entry, Source& source) {
    if (entry.glyph.empty()) return;
    TTF_Font* emoji = fonts_.Get(FontFace::Emoji, FontLibrary::kEmojiPixelSize);
    if (!emoji) emoji = fonts_.Get(FontFace::Regular, FontLibrary::kEmojiPixelSize);
    SdlSurfacePtr surface(
        emoji ? TTF_RenderUTF8_Blended(emoji, entry.glyph.c_str(), SDL_Color{255, 255, 255, 255})
              : nullptr);
    if (!surface) {
        Log::Error("cannot render picture glyph " + entry.glyph + ": " + TTF_GetError());
        return;
    }
    source.image = TrimTransparentBorder(ImageFromSurface(surface.get()));
    source.size = {static_cast<float>(source.image.width), static_cast<float>(source.image.height)};
}

Vec2 PictureTextures::SourceSize(const PictureEntry& entry) {
    return SourceOf(entry).size;
}

std::size_t PictureTextures::SourcePixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [entry, source] : sources_)
        bytes += source.image.pixels.size() * sizeof(std::uint32_t);
    return bytes;
}

PixelImage PictureTextures::Compose(const PictureEntry& entry, Source& from, int width,
                                    int height) {
    // An SVG is drawn afresh at exactly the size it lands at; other sources are box-filtered.
    auto drawnAt = [&](int w, int h) -> PixelImage {
        if (from.vector.empty()) return ResizeArea(from.image, w, h);
        SdlSurfacePtr surface(RasteriseSvg(from.vector, w, h));
        if (!surface) {
            Log::Error("cannot draw picture " + entry.svg.string() + " at " + std::to_string(w) +
                       " x " + std::to_string(h) + ": " + IMG_GetError());
            return {};
        }
        PixelImage drawn = ImageFromSurface(surface.get());
        if (drawn.width == w && drawn.height == h) return drawn;
        return ResizeArea(drawn, w, h);
    };
    if (!entry.tile) return drawnAt(width, height);
    PixelImage tile = ShapeRaster::ItemTile(width, height, *entry.tile);
    const float lip = std::max(2.0f, height * 0.06f);
    const float box = std::min(static_cast<float>(width), height - lip) * 0.76f;
    const float fit = std::min(box / from.size.x, box / from.size.y);
    const int gw = std::max(1, static_cast<int>(std::lround(from.size.x * fit)));
    const int gh = std::max(1, static_cast<int>(std::lround(from.size.y * fit)));
    PixelImage glyph = drawnAt(gw, gh);
    if (glyph.Empty()) return {};
    const int gx = (width - gw) / 2;
    const int gy = static_cast<int>(std::lround((height - lip - gh) * 0.5f));
    // A soft contact shadow below the glyph lifts it off the tile.
    PixelImage shadow = glyph;
    for (auto& p : shadow.pixels) p &= 0xff000000u;
    const int drop = std::max(1, static_cast<int>(std::lround(height * 0.025f)));
    BlendOver(tile, shadow, gx, gy + drop, 0.16f);
    BlendOver(tile, glyph, gx, gy);
    return tile;
}

const PictureTexture* PictureTextures::Get(const PictureEntry& entry, int width, int height,
                                           std::uint64_t frame) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    auto& sizes = sized_[&entry];
    Sized* nearest = nullptr;
    int nearestDistance = 0;
    for (Sized& s : sizes) {
        if (s.texture.width == width && s.texture.height == height) {
            s.lastUsed = frame;
            return &s.texture;
        }
        const int distance =
            std::abs(s.texture.width - width) + std::abs(s.texture.height - height);
        if (!nearest || distance < nearestDistance) {
            nearest = &s;
            nearestDistance = distance;
        }
    }
    if (madeThisFrame_ >= kMaxNewPerFrame) {
        if (!nearest) return nullptr;
        nearest->lastUsed = frame;
        return &nearest->texture;
    }
    Source& source = SourceOf(entry);
    if (!source.Drawable()) return nullptr;
    ++madeThisFrame_;
    PixelImage image = Compose(entry, source, width, height);
    if (image.Empty() && !source.vector.empty()) {
        // The SVG could not be drawn (logged): its glyph stands in from now on.
        source.vector.clear();
        source.size = {};
        LoadGlyph(entry, source);
        if (!source.Drawable()) return nullptr;
        image = Compose(entry, source, width, height);
    }
    if (image.Empty()) return nullptr;
    AtlasPiece piece = atlas_.Add(image);
    if (!piece) return nullptr;
    Sized& made = sizes.emplace_back();
    made.texture = {piece.Region(), width, height};
    made.piece = std::move(piece);
    made.lastUsed = frame;
    return &made.texture;
}

void PictureTextures::ReleaseUnused(std::uint64_t frame, std::uint64_t unusedFrames) {
    // Adding on the left avoids an unsigned underflow in early frames. With unusedFrames 60, a
    // texture last used in frame 100 goes at frame 161. Loaded sources are kept.
    for (auto& [entry, sizes] : sized_)
        std::erase_if(sizes, [&](const Sized& s) { return s.lastUsed + unusedFrames < frame; });
}

std::size_t PictureTextures::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [entry, sizes] : sized_) n += sizes.size();
    return n;
}

}  // namespace engine
