#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "engine/sdl/MappedFile.h"

namespace engine {

// Display: titles and big numbers. Fallback and FallbackBold: characters the text and display
// faces lack (symbols, other scripts).
enum class FontFace : std::uint8_t { Regular, Bold, Emoji, Display, Fallback, FallbackBold };
inline constexpr int kFontFaceCount = 6;

// The text and emoji fonts, each mapped into memory when first drawn with (only the pages of the
// glyphs drawn are read; see MappedFile) and opened per pixel size on demand. Which
// files to use comes from assets/fonts.json:
// {"fonts": {"regular": ["fonts/MyFont.ttf", "/usr/share/fonts/.../DejaVuSans.ttf"], ...}}
// (candidates in order, relative paths under assets/; faces "regular", "bold", "emoji",
// "display", "fallback", "fallback_bold"); without the file the system's DejaVu and Noto Color
// Emoji fonts are used. A missing bold face uses the regular one, a missing display face the bold
// one; faces naming the same file share one mapping.
class FontLibrary {
  public:
    // Noto Color Emoji is a bitmap font with a single strike; it opens at this size only.
    static constexpr int kEmojiPixelSize = 109;
    static constexpr int kMaxPixelSize = 400;

    explicit FontLibrary(const std::filesystem::path& assetsDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at a pixel size (clamped to 1..kMaxPixelSize) with an outline of that many pixels;
    // the emoji face ignores size and outline. Null when the face could not be loaded.
    TTF_Font* Get(FontFace face, int pixelSize, int outline = 0);
    // Whether the face has a file (mapping it on first call).
    bool Has(FontFace face) { return Data(face) != nullptr; }
    // How many font files are mapped so far.
    std::size_t MappedCount() const { return files_.size(); }

  private:
    const std::shared_ptr<const MappedFile>& Data(FontFace face);

    std::vector<std::filesystem::path> candidates_[kFontFaceCount];
    bool resolved_[kFontFaceCount] = {};
    std::shared_ptr<const MappedFile> data_[kFontFaceCount];
    std::unordered_map<std::string, std::shared_ptr<const MappedFile>> files_;
    std::unordered_map<std::uint64_t, TTF_Font*> open_;
};

}  // namespace engine
