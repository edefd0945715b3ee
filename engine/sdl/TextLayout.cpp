#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

TTF_Font* TextLayout::FontFor(FontLibrary& fonts, const TextRun& run, int pixelSize, int outline) {
    const float scale = run.sizeScale > 0 ? run.sizeScale : 1.0f;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize * scale)));
    return fonts.Get(run.bold ? FontFace::Bold : FontFace::Regular, size, outline);
}

float TextLayout::Width(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    scratch_.assign(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

void TextLayout::FinishLine(TTF_Font* fallbackFont) {
    Line& line = lines_.back();
    line.width = contentWidth_;
    for (std::size_t i = line.firstPiece; i < pieces_.size(); ++i) {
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
    TTF_Font* lastFont = fonts_.Get(FontFace::Regular, std::max(pixelSize, 1));

    for (std::uint32_t r = 0; r < runCount; ++r) {
        const std::string_view text = runs[r].text;
        TTF_Font* font = FontFor(fonts_, runs[r], pixelSize, 0);
        if (!font) continue;
        lastFont = font;
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (text[pos] == '\n' || text[pos] == '\r') {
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
            // A token continuing the line's last piece of this run is measured together with it,
            // so kerning and hinting agree with the piece as it is drawn.
            TextPiece* last = lineEmpty ? nullptr : &pieces_.back();
            bool joins = last && last->run == r && last->begin + last->length == pos;
            float tokenEnd =
                joins ? last->x + Width(font, text.substr(last->begin, end - last->begin))
                      : x_ + Width(font, token);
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
        const float shift = std::floor((blockWidth - line.width) * alignFactor);
        for (std::size_t i = line.firstPiece; i < end; ++i) {
            TextPiece& piece = pieces_[i];
            piece.x += shift;
            piece.y = top + line.ascent - static_cast<float>(TTF_FontAscent(piece.font));
        }
        top += line.height;
    }
    size_ = {blockWidth, top};
}

}  // namespace engine
