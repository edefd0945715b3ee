/*
 * Turns the ordered fields into one URL-encoded string. Encode() passes names and values
 * separately through EncodeComponent(), so an "&" or "=" inside them is escaped and cannot be
 * taken for a separator.
 */
#include "engine/web/WebForm.h"

namespace engine {

std::string WebForm::EncodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so bytes from 0x80 up give table indexes 0 to 15: 0xE9 becomes "%E9".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '*' || c == '-' || c == '.' || c == '_';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string WebForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // Every field adds at least "=", so two empty fields give "=&=".
        if (!out.empty()) out.push_back('&');
        out += EncodeComponent(name);
        out.push_back('=');
        out += EncodeComponent(value);
    }
    return out;
}

}  // namespace engine
