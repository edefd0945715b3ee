#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// The next code point of UTF-8 text at pos (advancing pos); U+FFFD for broken bytes.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    // Number of continuation bytes the lead byte announces; -1 marks a continuation byte with no
    // lead before it.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    std::uint32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // Leaves pos on the byte that broke the sequence, so that byte is decoded afresh as the
        // next character.
        if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(pos++) & 0x3F);
    }
    return cp;
}

// Code points that belong to the emoji before them: joiners, variation selectors, skin tones,
// keycaps and tag characters.
bool JoinsEmoji(std::uint32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}

}  // namespace

// A sizeScale of zero or less counts as 1, and the result is at least one pixel: 20 pixels at
// scale 1.25 ask for size 25. Display takes precedence over bold.
TTF_Font* TextLayout::FontFor(FontLibrary& fonts, const TextRun& run, int pixelSize, int outline) {
    const float scale = run.sizeScale > 0 ? run.sizeScale : 1.0f;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize * scale)));
    const FontFace face = run.display ? FontFace::Display
                          : run.bold  ? FontFace::Bold
                                      : FontFace::Regular;
    return fonts.Get(face, size, outline);
}

TTF_Font* TextLayout::FallbackFor(FontLibrary& fonts, const TextRun& run, int pixelSize,
                                  int outline) {
    const float scale = run.sizeScale > 0 ? run.sizeScale : 1.0f;
    // Rounded exactly as in FontFor, so fallback symbols get the same pixel size as the text
    // around them.
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize * scale)));
    return fonts.Get(run.display || run.bold ? FontFace::FallbackBold : FontFace::Fallback, size,
                     outline);
}

float TextLayout::Width(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    // TTF_SizeUTF8 needs a terminated string, which a view into the middle of a run is not; the
    // member buffer keeps its capacity between calls.
    scratch_.assign(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Emoji are measured at one fixed font size and scaled to 0.9 of the text font's height: heights
// of 40 for text and 120 for emoji give 0.3.
float TextLayout::EmojiScale(TTF_Font* textFont) {
    TTF_Font* emoji = fonts_.Get(FontFace::Emoji, FontLibrary::kEmojiPixelSize);
    if (!emoji || !textFont) return 1.0f;
    return 0.9f * static_cast<float>(TTF_FontHeight(textFont)) /
           static_cast<float>(std::max(1, TTF_FontHeight(emoji)));
}

float TextLayout::EmojiWidth(TTF_Font* textFont, std::string_view text) {
    return Width(fonts_.Get(FontFace::Emoji, FontLibrary::kEmojiPixelSize), text) *
           EmojiScale(textFont);
}

void TextLayout::SplitEmoji(TTF_Font* font, TTF_Font* fallback, std::string_view text,
                            std::size_t begin, std::size_t end) {
    segments_.clear();
    TTF_Font* emoji = fonts_.Get(FontFace::Emoji, FontLibrary::kEmojiPixelSize);
    bool ascii = true;
    for (std::size_t i = begin; i < end && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii || (!emoji && !fallback)) {
        segments_.push_back({begin, end, SegmentFont::Text});
        return;
    }
    const std::string_view word = text.substr(0, end);
    std::size_t pos = begin;
    while (pos < end) {
        const std::size_t start = pos;
        const std::uint32_t cp = NextCodePoint(word, pos);
        std::size_t peek = pos;
        const bool selected = peek < end && NextCodePoint(word, peek) == 0xFE0F;
        const bool inText = cp < 0x80 || TTF_GlyphIsProvided32(font, cp);
        const bool fromEmoji =
            cp >= 0x80 && emoji && TTF_GlyphIsProvided32(emoji, cp) && (selected || !inText);
        const bool lastIsEmoji = !segments_.empty() && segments_.back().kind == SegmentFont::Emoji;
        const bool isEmoji = fromEmoji || (JoinsEmoji(cp) && lastIsEmoji);
        const bool fromFallback =
            !isEmoji && !inText && fallback && TTF_GlyphIsProvided32(fallback, cp);
        const SegmentFont kind = isEmoji        ? SegmentFont::Emoji
                                 : fromFallback ? SegmentFont::Fallback
                                                : SegmentFont::Text;
        if (!segments_.empty() && segments_.back().kind == kind)
            segments_.back().end = pos;
        else
            segments_.push_back({start, pos, kind});
    }
}

// Closes the last line, so lines_ must not be empty. The tallest font sets the height and the
// largest ascent the baseline; a line without pieces takes its height from fallbackFont, which
// keeps blank lines visible.
void TextLayout::FinishLine(TTF_Font* fallbackFont) {
    Line& line = lines_.back();
    line.width = contentWidth_;
    for (std::size_t i = line.firstPiece; i < pieces_.size(); ++i) {
        // For emoji this is the surrounding text font, so emoji do not make a line taller.
        TTF_Font* font = pieces_[i].font;
        line.height = std::max(line.height, static_cast<float>(TTF_FontLineSkip(font)));
        line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(font)));
    }
    if (line.height <= 0 && fallbackFont) {
        line.height = static_cast<float>(TTF_FontLineSkip(fallbackFont));
        line.ascent = static_cast<float>(TTF_FontAscent(fallbackFont));
    }
    lines_.push_back({0, 0, 0, static_cast<std::uint32_t>(pieces_.size())});
    x_ = 0;
    contentWidth_ = 0;
}

void TextLayout::Run(const TextRun* runs, std::uint32_t runCount, int pixelSize, float wrapWidth,
                     HorizontalAlign align) {
    pieces_.clear();
    lines_.clear();
    lines_.push_back({});
    x_ = 0;
    contentWidth_ = 0;
    bool wrappedStart = false;  // the line began at a wrap, so its leading spaces are dropped
    // Gives the last line a height even if no run supplies a font, as with empty text.
    TTF_Font* lastFont = fonts_.Get(FontFace::Regular, std::max(pixelSize, 1));

    for (std::uint32_t r = 0; r < runCount; ++r) {
        const std::string_view text = runs[r].text;
        TTF_Font* font = FontFor(fonts_, runs[r], pixelSize, 0);
        if (!font) continue;
        TTF_Font* fallback = FallbackFor(fonts_, runs[r], pixelSize, 0);
        if (fallback == font) fallback = nullptr;
        lastFont = font;
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (text[pos] == '\n' || text[pos] == '\r') {
                // Treats "\r\n" as one line break.
                if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
                ++pos;
                FinishLine(font);
                wrappedStart = false;
                continue;
            }
            const bool space = IsSpace(text[pos]);
            std::size_t end = pos;
            while (end < text.size() && text[end] != '\n' && text[end] != '\r' &&
                   IsSpace(text[end]) == space)
                ++end;
            const std::string_view token = text.substr(pos, end - pos);
            const bool lineEmpty = pieces_.size() == lines_.back().firstPiece;
            if (space && lineEmpty && wrappedStart) {
                pos = end;
                continue;
            }
            if (!space) SplitEmoji(font, fallback, text, pos, end);
            // The test for space comes first because segments_ is filled for words only; for
            // spaces it would still describe an earlier word.
            if (!space && (segments_.size() > 1 || segments_.front().kind != SegmentFont::Text)) {
                // A word mixing text, symbols and emoji: wrapped as a whole, each part its own
                // piece.
                auto partWidth = [&](const Segment& seg, std::string_view part) {
                    return seg.kind == SegmentFont::Emoji      ? EmojiWidth(font, part)
                           : seg.kind == SegmentFont::Fallback ? Width(fallback, part)
                                                               : Width(font, part);
                };
                float wordWidth = 0;
                for (const Segment& seg : segments_) {
                    wordWidth += partWidth(seg, text.substr(seg.begin, seg.end - seg.begin));
                }
                // The half pixel absorbs rounding in the widths. A word wider than wrapWidth is
                // not broken: on an empty line it stays and overflows.
                if (wrapWidth > 0 && !lineEmpty && x_ + wordWidth > wrapWidth + 0.5f) {
                    FinishLine(font);
                    wrappedStart = true;
                }
                for (const Segment& seg : segments_) {
                    const std::string_view part = text.substr(seg.begin, seg.end - seg.begin);
                    const bool isFallback = seg.kind == SegmentFont::Fallback;
                    const bool isEmoji = seg.kind == SegmentFont::Emoji;
                    TextPiece piece{r,
                                    static_cast<std::uint32_t>(seg.begin),
                                    static_cast<std::uint32_t>(part.size()),
                                    x_,
                                    0,
                                    isFallback ? fallback : font};
                    piece.emoji = isEmoji;
                    piece.fallback = isFallback;
                    piece.emojiScale = isEmoji ? EmojiScale(font) : 1.0f;
                    pieces_.push_back(piece);
                    x_ += partWidth(seg, part);
                }
                contentWidth_ = x_;
                pos = end;
                continue;
            }
            // A token continuing the line's last piece of this run is measured together with it,
            // so kerning and hinting agree with the piece as it is drawn.
            TextPiece* last = lineEmpty ? nullptr : &pieces_.back();
            // Joining needs the same run, the plain text font and no gap between the last piece's
            // end and pos.
            bool joins = last && !last->emoji && !last->fallback && last->run == r &&
                         last->begin + last->length == pos;
            // Measures from the start of the piece: after "Hello", a space gives the width of
            // "Hello " as a whole, not the sum of two widths.
            float tokenEnd =
                joins ? last->x + Width(font, text.substr(last->begin, end - last->begin))
                      : x_ + Width(font, token);
            // Spaces do not cause a wrap; they hang past the edge, and the next word moves down.
            // That word then starts a piece of its own at x_ = 0, so its end is measured alone.
            if (!space && wrapWidth > 0 && !lineEmpty && tokenEnd > wrapWidth + 0.5f) {
                FinishLine(font);
                wrappedStart = true;
                joins = false;
                tokenEnd = Width(font, token);
            }
            if (joins)
                pieces_.back().length += static_cast<std::uint32_t>(token.size());
            else
                pieces_.push_back({r, static_cast<std::uint32_t>(pos),
                                   static_cast<std::uint32_t>(token.size()), x_, 0, font});
            x_ = tokenEnd;
            // Trailing spaces advance the pen but not the content width, so they do not shift
            // centred or right-aligned lines.
            if (!space) contentWidth_ = x_;
            pos = end;
        }
    }
    FinishLine(lastFont);
    lines_.pop_back();  // FinishLine always opens the next line

    float blockWidth = 0;
    float top = 0;
    for (const Line& line : lines_) blockWidth = std::max(blockWidth, line.width);
    const float alignFactor = align == HorizontalAlign::Left     ? 0.0f
                              : align == HorizontalAlign::Center ? 0.5f
                                                                 : 1.0f;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const std::size_t end = l + 1 < lines_.size() ? lines_[l + 1].firstPiece : pieces_.size();
        // Aligns within the widest line, not within wrapWidth. Rounding down keeps the shift in
        // whole pixels: a centred line of 61 in a block of 100 moves by 19, not 19.5.
        const float shift = std::floor((blockWidth - line.width) * alignFactor);
        for (std::size_t i = line.firstPiece; i < end; ++i) {
            TextPiece& piece = pieces_[i];
            piece.x += shift;
            // Puts all fonts of a line on one baseline: with a line ascent of 30, a piece whose
            // font has an ascent of 20 starts 10 pixels lower.
            piece.y = top + line.ascent - static_cast<float>(TTF_FontAscent(piece.font));
        }
        top += line.height;
    }
    size_ = {blockWidth, top};
}

}  // namespace engine
