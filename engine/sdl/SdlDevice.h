#pragma once

#include <SDL2/SDL.h>

#include "engine/device/Device.h"

namespace engine {

// Vibration through SDL's haptic devices (a phone's vibrator on Android and iOS; desktops
// usually have none and do nothing), URLs through the system browser.
class SdlDevice final : public Device {
  public:
    SdlDevice() = default;
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void Vibrate() override;
    void OpenUrl(std::string_view url) override;
    std::string PlatformName() const override;
    // The system's locales (in the browser build, SDL reads the page's navigator.languages).
    std::vector<std::string> PreferredLanguages() const override;

  private:
    bool triedHaptic_ = false;
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace engine
