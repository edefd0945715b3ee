/*
 * Splits a text into tags and UTF-8 letters and rebuilds it with only the first letters showing.
 * LetterCount and Reveal walk the bytes by the same two rules, TagLength first and CodePointLength
 * otherwise, so a count from one is a valid limit for the other as long as both get the same
 * richText flag.
 */
#include "engine/tween/RichTextReveal.h"

#include <cctype>

namespace engine {
namespace {

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A cut-off or broken sequence counts its bytes one by one.
    if (at + length > text.size()) return 1;
    // Each following byte must have the form 10xxxxxx; otherwise the lead byte counts as a letter
    // alone, so the walk still moves on.
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

// In "a < b" a space follows the '<', and in "<b <i>" a second '<' comes before any '>', so both
// first brackets count as plain letters.
std::size_t RichTextReveal::TagLength(std::string_view text, std::size_t at) {
    if (at + 2 >= text.size() || text[at] != '<') return 0;
    auto next = static_cast<unsigned char>(text[at + 1]);
    if (!std::isalpha(next) && next != '/') return 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '>') return i - at + 1;
        if (text[i] == '<') return 0;
    }
    return 0;
}

std::size_t RichTextReveal::LetterCount(std::string_view text, bool richText) {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t tag = richText ? TagLength(text, i) : 0;
        if (tag > 0) {
            i += tag;
            continue;
        }
        i += CodePointLength(text, i);
        ++letters;
    }
    return letters;
}

std::string RichTextReveal::Reveal(std::string_view text, std::size_t shown, bool richText,
                                   Random* scramble) {
    std::string result;
    result.reserve(text.size());
    std::size_t letters = 0;
    // The walk goes on past the last shown letter to keep later tags: "<b>Hi</b>" with one letter
    // shown gives "<b>H</b>".
    for (std::size_t i = 0; i < text.size();) {
        std::size_t tag = richText ? TagLength(text, i) : 0;
        if (tag > 0) {
            result.append(text.substr(i, tag));
            i += tag;
            continue;
        }
        std::size_t length = CodePointLength(text, i);
        if (letters < shown) {
            result.append(text.substr(i, length));
        } else if (scramble != nullptr) {
            if (length == 1 && std::isspace(static_cast<unsigned char>(text[i]))) {
                result.push_back(text[i]);
            } else {
                result.push_back(static_cast<char>('0' + scramble->Range(0, 10)));
            }
        }
        i += length;
        ++letters;
    }
    return result;
}

}  // namespace engine
