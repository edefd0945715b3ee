#include "engine/sdl/SdlDevice.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlDevice::~SdlDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (triedHaptic_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::Vibrate() {
    if (!triedHaptic_) {
        triedHaptic_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            // A device that cannot rumble is closed and forgotten, so later calls do nothing.
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
    }
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 120);
}

void SdlDevice::OpenUrl(std::string_view url) {
    // A string_view need not end in a null character, which SDL_OpenURL requires.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) Log::Error("cannot open " + text + ": " + SDL_GetError());
}

std::vector<std::string> SdlDevice::PreferredLanguages() const {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return languages;
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        std::string tag = locale->language;
        if (locale->country != nullptr) tag += std::string("-") + locale->country;
        languages.push_back(std::move(tag));
    }
    SDL_free(locales);
    return languages;
}

std::string SdlDevice::PlatformName() const {
    return SDL_GetPlatform();
}

}  // namespace engine
