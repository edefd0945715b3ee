#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace engine {

// Helpers for typing a text letter by letter. Letters are UTF-8 code points; with rich text on, a
// tag ("<b>", "</color>", "<size=40>": '<', a letter or '/', up to the next '>') is no letter and
// is always kept whole, so a partly typed text never shows half a tag and every tag that opens
// also closes.
class RichTextReveal {
  public:
    // Letters of the text, tags not counted when richText is set.
    static std::size_t LetterCount(std::string_view text, bool richText);

    // The text with its first `shown` letters and every tag; the letters not yet shown are left
    // out, or, with a random source for scrambling, each shown as a random digit (spaces stay).
    static std::string Reveal(std::string_view text, std::size_t shown, bool richText,
                              Random* scramble = nullptr);

    // Length in bytes of the tag starting at text[at], or 0 when none starts there.
    static std::size_t TagLength(std::string_view text, std::size_t at);
};

}  // namespace engine
