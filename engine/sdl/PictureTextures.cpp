#include "engine/sdl/PictureTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdl/ShapeRaster.h"

namespace engine {
namespace {

// The SVG drawn to fit width × height pixels, keeping its proportions (0 × 0: its own size).
SDL_Surface* RasteriseSvg(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

int PictureTextures::QuantizeSide(float pixels) {
    const int v = static_cast<int>(std::ceil(std::max(pixels, 1.0f)));
    const int step = v <= 64 ? 2 : v <= 256 ? 4 : 8;
    return std::min((v + step - 1) / step * step, kMaxSide);
}

const PictureTextures::Source& PictureTextures::SourceOf(const PictureEntry& entry) {
    auto [it, fresh] = sources_.try_emplace(&entry);
    Source& source = it->second;
    if (!fresh) return source;
    source.loaded = true;
    if (!entry.svg.empty()) {
        if (auto text = Files::ReadText(entry.svg)) source.vector = std::move(*text);
        SdlSurfacePtr surface(source.vector.empty() ? nullptr : RasteriseSvg(source.vector, 0, 0));
        if (!surface) {
            Log::Error("cannot load picture " + entry.svg.string() + ": " + IMG_GetError());
            source.vector.clear();
        } else {
            source.image = ImageFromSurface(surface.get());
        }
    } else if (!entry.png.empty()) {
        SdlSurfacePtr surface(IMG_Load(entry.png.string().c_str()));
        if (!surface)
            Log::Error("cannot load picture " + entry.png.string() + ": " + IMG_GetError());
        else
            source.image = ImageFromSurface(surface.get());
    }
    // A glyph picture, or the glyph a file picture keeps for when its file cannot be read.
    if (source.image.Empty() && !entry.glyph.empty()) {
        TTF_Font* emoji = fonts_.Get(FontFace::Emoji, FontLibrary::kEmojiPixelSize);
        if (!emoji) emoji = fonts_.Get(FontFace::Regular, FontLibrary::kEmojiPixelSize);
        SdlSurfacePtr surface(emoji ? TTF_RenderUTF8_Blended(emoji, entry.glyph.c_str(),
                                                             SDL_Color{255, 255, 255, 255})
                                    : nullptr);
        if (!surface)
            Log::Error("cannot render picture glyph " + entry.glyph + ": " + TTF_GetError());
        else
            source.image = TrimTransparentBorder(ImageFromSurface(surface.get()));
    }
    return source;
}

Vec2 PictureTextures::SourceSize(const PictureEntry& entry) {
    const Source& source = SourceOf(entry);
    return {static_cast<float>(source.image.width), static_cast<float>(source.image.height)};
}

PixelImage PictureTextures::Compose(const PictureEntry& entry, const Source& from, int width,
                                    int height) {
    // An SVG is drawn afresh at exactly the size it lands at; other sources are box-filtered.
    auto drawnAt = [&from](int w, int h) {
        if (!from.vector.empty()) {
            SdlSurfacePtr surface(RasteriseSvg(from.vector, w, h));
            if (surface) {
                PixelImage drawn = ImageFromSurface(surface.get());
                if (drawn.width == w && drawn.height == h) return drawn;
                return ResizeArea(drawn, w, h);
            }
        }
        return ResizeArea(from.image, w, h);
    };
    if (!entry.tile) return drawnAt(width, height);
    const PixelImage& source = from.image;
    PixelImage tile = ShapeRaster::ItemTile(width, height, *entry.tile);
    const float lip = std::max(2.0f, height * 0.06f);
    const float box = std::min(static_cast<float>(width), height - lip) * 0.76f;
    const float fit = std::min(box / source.width, box / source.height);
    const int gw = std::max(1, static_cast<int>(std::lround(source.width * fit)));
    const int gh = std::max(1, static_cast<int>(std::lround(source.height * fit)));
    PixelImage glyph = drawnAt(gw, gh);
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
    const Source& source = SourceOf(entry);
    if (source.image.Empty()) return nullptr;
    ++madeThisFrame_;
    SdlTexturePtr texture = UploadTexture(renderer_, Compose(entry, source, width, height));
    if (!texture) return nullptr;
    Sized& made = sizes.emplace_back();
    made.texture = {texture.get(), width, height};
    made.owned = std::move(texture);
    made.lastUsed = frame;
    return &made.texture;
}

void PictureTextures::ReleaseUnused(std::uint64_t frame, std::uint64_t unusedFrames) {
    for (auto& [entry, sizes] : sized_)
        std::erase_if(sizes, [&](const Sized& s) { return s.lastUsed + unusedFrames < frame; });
}

std::size_t PictureTextures::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [entry, sizes] : sized_) n += sizes.size();
    return n;
}

}  // namespace engine
