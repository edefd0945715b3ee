#include "engine/sdl/TextTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/TextHash.h"

namespace engine {

namespace {

// Clamping comes before the cast, so a channel above 1 or below 0 saturates instead of wrapping;
// 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The lower bound of 1 matters because Render divides by the result: a font size of 0.3 rounds to
// 0 and is raised to 1.
int PixelSize(float fontSize) {
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, FontLibrary::kMaxPixelSize);
}

}  // namespace

void TextTextures::DrawEmoji(PixelImage& image, const TextPiece& piece, const std::string& text,
                             int outline) {
    TTF_Font* emoji = fonts_.Get(FontFace::Emoji, FontLibrary::kEmojiPixelSize);
    if (!emoji) return;
    SdlSurfacePtr surface(
        TTF_RenderUTF8_Blended(emoji, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return;
    const PixelImage source = ImageFromSurface(surface.get());
    // A very small scale could round to 0, so each side keeps at least one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(source.width * piece.emojiScale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.height * piece.emojiScale)));
    // Centred on the text font's line, which is a little taller than the emoji.
    const float lineHeight = static_cast<float>(TTF_FontHeight(piece.font));
    // With a line height of 40, an emoji 32 high and piece.y at 10, the emoji starts at 14.
    const int y = static_cast<int>(std::lround(piece.y + (lineHeight - h) * 0.5f));
    BlendOver(image, ResizeArea(source, w, h), static_cast<int>(piece.x) + 1 + outline,
              y + 1 + outline);
}

bool TextTextures::Render(const DrawText& text, Entry& entry) {
    const int pixelSize = PixelSize(text.fontSize);
    const float scale = text.fontSize / static_cast<float>(pixelSize);
    const float wrap = text.wrap ? text.rect.w / scale : 0.0f;
    layout_.Run(text.runs, text.runCount, pixelSize, wrap, text.hAlign);
    const int outline = std::clamp(static_cast<int>(std::lround(text.outlineWidth / scale)), 0, 64);
    const Vec2 size = layout_.Size();
    PixelImage image(static_cast<int>(std::ceil(size.x)) + 2 * outline + 2,
                     static_cast<int>(std::ceil(size.y)) + 2 * outline + 2);
    std::string piece;
    auto draw = [&](bool outlinePass) {
        for (const TextPiece& p : layout_.Pieces()) {
            const TextRun& run = text.runs[p.run];
            piece.assign(run.text.substr(p.begin, p.length));
            if (piece.find_first_not_of(" \t") == std::string::npos) continue;
            if (p.emoji) {
                if (!outlinePass) DrawEmoji(image, p, piece, outline);
                continue;
            }
            TTF_Font* font = !outlinePass ? p.font
                             : p.fallback ? TextLayout::FallbackFor(fonts_, run, pixelSize, outline)
                                          : TextLayout::FontFor(fonts_, run, pixelSize, outline);
            if (!font) continue;
            const Color color = outlinePass ? text.outlineColor : run.color;
            SdlSurfacePtr surface(TTF_RenderUTF8_Blended(font, piece.c_str(), ToSdl(color)));
            if (!surface) continue;
            const int shift = outlinePass ? 0 : outline;
            BlendOver(image, ImageFromSurface(surface.get()), static_cast<int>(p.x) + 1 + shift,
                      static_cast<int>(p.y) + 1 + shift);
        }
    };
    if (outline > 0) draw(true);
    draw(false);

    entry.piece = atlas_.Add(image);
    entry.texture = {entry.piece.Region(), image.width, image.height,
                     static_cast<float>(outline + 1), static_cast<float>(pixelSize)};
    entry.revision = text.revision;
    entry.renderedSize = text.fontSize;
    entry.renderedWrap = text.wrap ? text.rect.w : 0.0f;
    entry.outline = text.outlineWidth;
    entry.align = text.hAlign;
    entry.pendingSize = 0;
    ++renders_;
    return static_cast<bool>(entry.piece);
}

const TextTexture* TextTextures::Get(const DrawText& text, std::uint64_t frame) {
    if (text.runCount == 0 || !(text.fontSize > 0)) return nullptr;
    std::uint64_t key = text.cacheKey;
    std::uint64_t revision = text.revision;
    if (key == 0) {
        TextHash hash;
        hash.AddRuns(text.runs, text.runCount, true);
        key = hash.Value() | (1ull << 63);
        revision = 0;
    }
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastUsed = frame;
    DrawText request = text;
    request.revision = revision;
    if (fresh || entry.revision != revision || entry.align != text.hAlign ||
        entry.outline != text.outlineWidth || !entry.piece) {
        Render(request, entry);
        return entry.piece ? &entry.texture : nullptr;
    }
    if (std::abs(text.fontSize - entry.renderedSize) > 0.01f) {
        // Resized: follow by scaling while the size keeps moving, render crisp once it holds.
        const float ratio = text.fontSize / entry.renderedSize;
        const bool wrapFollows =
            !text.wrap || std::abs(entry.renderedWrap * ratio - text.rect.w) <= 1.0f;
        if (!wrapFollows || entry.pendingSize == text.fontSize)
            Render(request, entry);
        else
            entry.pendingSize = text.fontSize;
    } else if (text.wrap && std::abs(entry.renderedWrap - text.rect.w) > 1.0f) {
        Render(request, entry);
    }
    return entry.piece ? &entry.texture : nullptr;
}

void TextTextures::ReleaseUnused(std::uint64_t frame, std::uint64_t unusedFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Last used at frame 100 with 60 allowed, an entry survives frame 160 and goes at 161.
        // Erasing it ends the pointer Get returned.
        if (it->second.lastUsed + unusedFrames < frame)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
