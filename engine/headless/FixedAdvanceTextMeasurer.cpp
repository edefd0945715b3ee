/*
 * Measures text without fonts by giving each character a fixed width. Characters gather in a
 * pending word and spaces in a pending gap, which endWord commits to the current line or wraps;
 * breakLine keeps the widest line and counts lines. Word state runs on across text runs, so a word
 * may span two of them.
 */
#include "engine/headless/FixedAdvanceTextMeasurer.h"

#include <algorithm>

namespace engine {

Vec2 FixedAdvanceTextMeasurer::Measure(const TextRun* runs, std::uint32_t runCount, float fontSize,
                                       float wrapWidth) {
    float widest = 0.0f, line = 0.0f, word = 0.0f, space = 0.0f;
    int lines = 1;
    bool any = false;
    const auto breakLine = [&] {
        widest = std::max(widest, line);
        line = 0.0f;
        ++lines;
    };
    // A word joins its line with the spaces before it, or starts the next line without them.
    const auto endWord = [&] {
        if (word > 0.0f) {
            const float joined = line > 0.0f ? space + word : word;
            if (wrapWidth > 0.0f && line > 0.0f && line + joined > wrapWidth) {
                breakLine();
                line = word;
            } else {
                line += joined;
            }
        }
        word = 0.0f;
        space = 0.0f;
    };
    for (std::uint32_t r = 0; r < runCount; ++r) {
        const float advance = advanceRatio * fontSize * runs[r].sizeScale;
        for (unsigned char c : runs[r].text) {
            if ((c & 0xC0) == 0x80) continue;  // continuation byte of a UTF-8 character
            any = true;
            if (c == '\n') {
                endWord();
                breakLine();
            } else if (c == ' ') {
                if (word > 0.0f) {
                    endWord();
                } else if (line == 0.0f) {
                    line += advance;  // leading spaces of a line take room
                    continue;
                }
                space += advance;
            } else {
                word += advance;
            }
        }
    }
    endWord();
    widest = std::max(widest, line);
    // Empty text has no height, although lines starts at 1.
    if (!any) return {0.0f, 0.0f};
    return {widest, static_cast<float>(lines) * lineHeightRatio * fontSize};
}

}  // namespace engine
