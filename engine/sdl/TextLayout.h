#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

// One stretch of a run's text placed on a line, in pixels from the block's top left.
struct TextPiece {
    std::uint32_t run = 0;
    std::uint32_t begin = 0;   // byte offset into the run's text
    std::uint32_t length = 0;  // bytes
    float x = 0;
    float y = 0;
    TTF_Font* font = nullptr;  // the text font of the run (its metrics place emoji too)
    // Emoji the text font lacks come from the colour emoji font, scaled to the text's height.
    bool emoji = false;
    float emojiScale = 1.0f;
    // Characters the text font lacks but the fallback face has: font is that face then.
    bool fallback = false;
};

// Places rich-text runs into lines: explicit line breaks, greedy word wrap at a width, each line
// aligned inside the block. Characters the text font lacks but the emoji font has (with their
// joiners and variation selectors) become emoji pieces. The buffers are reused, so laying out again
// allocates nothing once they have grown.
class TextLayout {
  public:
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

    // pixelSize is the font size of runs with sizeScale 1; wrapWidth <= 0 disables wrapping.
    void Run(const TextRun* runs, std::uint32_t runCount, int pixelSize, float wrapWidth,
             HorizontalAlign align);

    Vec2 Size() const { return size_; }
    const std::vector<TextPiece>& Pieces() const { return pieces_; }

    // Width of a stretch of text in a font.
    float Width(TTF_Font* font, std::string_view text);
    // Scale from the emoji font to a line of the text font, and the drawn width of an emoji run.
    float EmojiScale(TTF_Font* textFont);
    float EmojiWidth(TTF_Font* textFont, std::string_view text);
    static TTF_Font* FontFor(FontLibrary& fonts, const TextRun& run, int pixelSize, int outline);
    // The face for characters FontFor's face lacks.
    static TTF_Font* FallbackFor(FontLibrary& fonts, const TextRun& run, int pixelSize,
                                 int outline);

  private:
    struct Line {
        float width = 0;  // up to the end of the last word
        float height = 0;
        float ascent = 0;
        std::uint32_t firstPiece = 0;
    };
    void FinishLine(TTF_Font* fallbackFont);
    enum class SegmentFont : std::uint8_t { Text, Fallback, Emoji };
    struct Segment {
        std::size_t begin;
        std::size_t end;
        SegmentFont kind;
    };
    // Splits text[begin, end) into runs for the text font, the fallback face and the emoji font.
    void SplitEmoji(TTF_Font* font, TTF_Font* fallback, std::string_view text, std::size_t begin,
                    std::size_t end);

    FontLibrary& fonts_;
    std::vector<TextPiece> pieces_;
    std::vector<Line> lines_;
    std::vector<Segment> segments_;
    std::string scratch_;
    Vec2 size_;
    float x_ = 0;
    float contentWidth_ = 0;
};

}  // namespace engine
