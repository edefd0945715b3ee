/*
 * Splits marked-up text into runs of one style each, using a small stack of open tags.
 * ParseRichText scans for '<', lets ReadTag classify what follows, and emits the text gathered so
 * far whenever a known tag changes the style. Anything that is not a recognised, properly nested
 * tag stays in the output as plain text. StripRichText reuses the same parser, so both agree on
 * what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace engine {
namespace {

struct Style {
    Color color;
    bool bold;
    float sizeScale;
};

// Six digits keep the alpha passed in; eight carry their own in the last two: "FF000080" gives
// colour 0xFF0000 and alpha 128 / 255, about 0.5.
bool ParseHexColor(std::string_view hex, float alpha, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Must consume the whole string, or "12345G" would pass as a shorter number.
    if (ec != std::errc() || ptr != hex.data() + hex.size()) return false;
    if (hex.size() == 8) {
        out = Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
    } else {
        out = Color::Hex(value, alpha);
    }
    return true;
}

bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Zero and negative values are refused, so a size tag cannot make a run vanish or flip.
    return ec == std::errc() && ptr == s.data() + s.size() && out > 0.0f;
}

enum class TagKind { None, BoldOpen, BoldClose, ColorOpen, ColorClose, SizeOpen, SizeClose };

// Reads a tag at text[0] == '<'; returns its kind and length, None when it is not a known tag.
TagKind ReadTag(std::string_view text, const Style& current, float baseFontSize, Style& opened,
                std::size_t& length) {
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return TagKind::None;
    const std::string_view body = text.substr(1, end - 1);
    length = end + 1;
    // Starts from the enclosing style, so each tag changes one property and inherits the rest.
    opened = current;
    if (body == "b") {
        opened.bold = true;
        return TagKind::BoldOpen;
    }
    if (body == "/b") return TagKind::BoldClose;
    if (body == "/color") return TagKind::ColorClose;
    if (body == "/size") return TagKind::SizeClose;
    if (body.rfind("color=", 0) == 0) {
        std::string_view value = body.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Only '#' colours are known; a tag with a colour name is shown as plain text.
        if (value.empty() || value.front() != '#') return TagKind::None;
        if (!ParseHexColor(value.substr(1), current.color.a, opened.color)) return TagKind::None;
        return TagKind::ColorOpen;
    }
    if (body.rfind("size=", 0) == 0) {
        float size = 0;
        if (!ParseNumber(body.substr(5), size) || baseFontSize <= 0) return TagKind::None;
        // Relative to the base size, not the enclosing tag: size=60 at base 40 gives 1.5 at any
        // nesting level.
        opened.sizeScale = size / baseFontSize;
        return TagKind::SizeOpen;
    }
    return TagKind::None;
}

}  // namespace

void ParseRichText(std::string_view text, Color baseColor, bool baseBold, float baseFontSize,
                   std::vector<TextRun>& out) {
    out.clear();
    // Small fixed stacks: deeper nesting than this keeps the innermost style.
    constexpr int kMaxDepth = 16;
    Style stack[kMaxDepth];
    TagKind kinds[kMaxDepth];
    int depth = 0;
    // Slot 0 holds the base style and is never popped, which leaves room for fifteen open tags.
    stack[0] = Style{baseColor, baseBold, 1.0f};
    kinds[0] = TagKind::None;

    std::size_t runStart = 0;
    // Emits the pending text in the current style, so it has to run before depth changes. Adjacent
    // tags leave nothing pending and add no empty run.
    auto flush = [&](std::size_t end) {
        if (end > runStart) {
            const Style& s = stack[depth];
            out.push_back(
                TextRun{text.substr(runStart, end - runStart), s.color, s.bold, s.sizeScale});
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        Style opened;
        std::size_t length = 0;
        const TagKind kind = ReadTag(text.substr(i), stack[depth], baseFontSize, opened, length);
        const bool isOpen =
            kind == TagKind::BoldOpen || kind == TagKind::ColorOpen || kind == TagKind::SizeOpen;
        // A closing tag counts only if it matches the innermost open one: in
        // "<b><color=#FF0000>x</b>" the "</b>" is shown as text.
        const TagKind matchingOpen = kind == TagKind::BoldClose    ? TagKind::BoldOpen
                                     : kind == TagKind::ColorClose ? TagKind::ColorOpen
                                     : kind == TagKind::SizeClose  ? TagKind::SizeOpen
                                                                   : TagKind::None;
        if (isOpen) {
            flush(i);
            if (depth + 1 < kMaxDepth) {
                ++depth;
                stack[depth] = opened;
                kinds[depth] = kind;
            }
            i += length;
            // The next run starts after the tag, which keeps the markup itself out of the output:
            // "a<b>b</b>c" gives the runs a, bold b and c.
            runStart = i;
        } else if (matchingOpen != TagKind::None && depth > 0 && kinds[depth] == matchingOpen) {
            flush(i);
            --depth;
            i += length;
            runStart = i;
        } else {
            ++i;  // not a tag we know: plain text
        }
    }
    // Emits the tail; tags still open at the end need no closing.
    flush(text.size());
}

std::string StripRichText(std::string_view text) {
    std::vector<TextRun> runs;
    // Colour and weight are irrelevant here, but the base size must be above 0, or ReadTag would
    // reject size tags and leave them in the result.
    ParseRichText(text, Color{}, false, 1.0f, runs);
    std::string plain;
    for (const TextRun& r : runs) plain.append(r.text);
    return plain;
}

}  // namespace engine
