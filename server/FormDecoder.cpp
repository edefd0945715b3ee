#include "server/FormDecoder.h"

#include <cstdint>
#include <cstring>

namespace wagtide::server {
namespace {

// Hex digit values; -1 for anything else.
constexpr auto kHex = [] {
    struct Table {
        signed char value[256];
    } table{};
    for (int c = 0; c < 256; ++c) table.value[c] = -1;
    for (int c = '0'; c <= '9'; ++c) table.value[c] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) table.value[c] = static_cast<signed char>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) table.value[c] = static_cast<signed char>(c - 'A' + 10);
    return table;
}();

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

std::uint64_t Load(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Nonzero when a byte of word is zero.
constexpr std::uint64_t ZeroByte(std::uint64_t word) {
    return (word - kOnes) & ~word & kHighs;
}

// Nonzero when a byte of word needs more than a copy: an escape, a plus, a byte past ASCII or
// a NUL.
constexpr std::uint64_t Special(std::uint64_t word) {
    return ZeroByte(word ^ (kOnes * '%')) | ZeroByte(word ^ (kOnes * '+')) | ZeroByte(word) |
           (word & kHighs);
}

struct Decoded {
    bool malformed = false;
    // A decoded byte past ASCII: the text needs the UTF-8 check.
    bool beyondAscii = false;
    bool nul = false;
};

// Decodes text into out in one pass, eight plain bytes at a time.
Decoded DecodeInto(std::string_view text, std::string& out) {
    Decoded decoded;
    out.resize(text.size());
    char* to = out.data();
    const char* const from = text.data();
    const std::size_t size = text.size();
    unsigned char seen = 0;  // every decoded byte or-ed together
    std::size_t i = 0;
    while (i < size) {
        if (size - i >= 8) {
            const std::uint64_t word = Load(from + i);
            if (Special(word) == 0) {
                std::memcpy(to, &word, sizeof word);
                to += 8;
                i += 8;
                continue;
            }
        }
        // A word holding something else: its bytes one by one.
        for (const std::size_t stop = i + 8; i < size && i < stop;) {
            char c = from[i];
            if (c == '+') {
                c = ' ';
                ++i;
            } else if (c == '%') {
                if (size - i < 3) {
                    decoded.malformed = true;
                    return decoded;
                }
                const int high = kHex.value[static_cast<unsigned char>(from[i + 1])];
                const int low = kHex.value[static_cast<unsigned char>(from[i + 2])];
                if (high < 0 || low < 0) {
                    decoded.malformed = true;
                    return decoded;
                }
                c = static_cast<char>(high * 16 + low);
                i += 3;
            } else {
                ++i;
            }
            if (c == '\0') decoded.nul = true;
            seen |= static_cast<unsigned char>(c);
            *to++ = c;
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    decoded.beyondAscii = (seen & 0x80) != 0;
    return decoded;
}

}  // namespace

std::optional<std::string> DecodeFormComponent(std::string_view text) {
    std::string out;
    if (DecodeInto(text, out).malformed) return std::nullopt;
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.size() - i >= 8 && (Load(text.data() + i) & kHighs) == 0) {
            i += 8;
            continue;
        }
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        char32_t code;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

DecodedForm DecodeForm(std::string_view body) {
    DecodedForm form;
    std::size_t start = 0;
    std::string name;
    std::string value;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        std::size_t equals = pair.find('=');
        std::string_view rawName = pair.substr(0, equals);
        std::string_view rawValue =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        const Decoded decodedName = DecodeInto(rawName, name);
        const Decoded decodedValue = DecodeInto(rawValue, value);
        if (decodedName.malformed || decodedValue.malformed) {
            form.error = "malformed form encoding";
            return form;
        }
        // Plain ASCII needs no UTF-8 check.
        if ((decodedName.beyondAscii && !IsValidUtf8(name)) ||
            (decodedValue.beyondAscii && !IsValidUtf8(value))) {
            form.error = "form text is not UTF-8";
            return form;
        }
        // No store keeps a NUL inside text the same way (PostgreSQL refuses it), and no save
        // record holds one: JSON writes it as an escape.
        if (decodedName.nul || decodedValue.nul) {
            form.error = "form text holds a NUL character";
            return form;
        }
        if (!form.fields.emplace(std::move(name), std::move(value)).second) {
            form.error = "field given twice";
            return form;
        }
        name = std::string();
        value = std::string();
    }
    return form;
}

}  // namespace wagtide::server
