/*
 * Turns a URL-encoded body into a map of fields, stopping at the first thing out of order.
 * DecodeForm cuts the body into pairs and each pair into name and value, decodes both, and only
 * then checks for UTF-8 and NUL, because a percent escape can produce any byte. An error leaves
 * the fields read before it in the map, so Ok() has to be asked first.
 */
#include "server/FormDecoder.h"

namespace wagtide::server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> DecodeFormComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Two characters must follow: "%4" has i + 2 equal to its size and is refused, while
            // "%41" gives 4 * 16 + 1 = 65, an "A".
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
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
        // A sequence cut off by the end of the text is refused here, before the loop below could
        // read past it.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 give code 0, below the 0x80 where two-byte forms begin. Entry 0 only
        // fills the index, since single bytes never get here.
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

DecodedForm DecodeForm(std::string_view body) {
    DecodedForm form;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        // For the last pair this is one past the body's size, which ends the loop.
        start = end + 1;
        if (pair.empty()) continue;
        std::size_t equals = pair.find('=');
        // Without "=" the whole pair is the name and the value is empty; "a=b=c" gives "a" and
        // "b=c".
        std::string_view rawName = pair.substr(0, equals);
        std::string_view rawValue =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        auto name = DecodeFormComponent(rawName);
        auto value = DecodeFormComponent(rawValue);
        if (!name || !value) {
            form.error = "malformed form encoding";
            return form;
        }
        if (!IsValidUtf8(*name) || !IsValidUtf8(*value)) {
            form.error = "form text is not UTF-8";
            return form;
        }
        // No store keeps a NUL inside text the same way (PostgreSQL refuses it), and no save
        // record holds one: JSON writes it as an escape.
        if (name->find('\0') != std::string::npos || value->find('\0') != std::string::npos) {
            form.error = "form text holds a NUL character";
            return form;
        }
        // Names are compared after decoding, so "a=1&%61=2" counts as a repeat.
        if (!form.fields.emplace(std::move(*name), std::move(*value)).second) {
            form.error = "field given twice";
            return form;
        }
    }
    return form;
}

}  // namespace wagtide::server
