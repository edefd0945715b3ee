#include "game/services/InternetCheck.h"

#include "engine/web/Web.h"
#include "game/save/BaseUrls.h"

namespace wagtide {
namespace {

// Bytes of the UTF-8 character starting with this byte; a stray byte counts as one character.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

InternetCheck::InternetCheck(engine::Web& web, std::string probeAddress)
    : web_(web), probeAddress_(std::move(probeAddress)) {}

std::string InternetCheck::DefaultProbeAddress(const BaseUrls& baseUrls) {
    return baseUrls.ContentServerBaseAddress() + "probe";
}

std::string InternetCheck::GetHtmlFromUri(const std::string& resource) const {
    // Up to four bytes a character, so 80 characters of any script fit.
    engine::PageStart page = web_.GetPageStart(resource, kPageStartLength * 4);
    if (!page.answered || page.status < 200 || page.status >= 299) {
        lastFailureAnswered_ = page.answered;
        lastFailure_ =
            page.answered
                ? "answered with status " + std::to_string(page.status)
                : "did not answer (" +
                      (page.error.empty() ? std::string("no reason given") : page.error) + ")";
        return {};
    }
    std::string text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < page.text.size() && characters < kPageStartLength; ++characters) {
        std::size_t length = CharacterLength(static_cast<unsigned char>(page.text[i]));
        if (i + length > page.text.size()) break;  // a character cut by the read limit
        text.append(page.text, i, length);
        i += length;
    }
    text.append(kPageStartLength - characters, '\0');
    return text;
}

}  // namespace wagtide
