#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the device itself offers the game.
class Device {
  public:
    virtual ~Device() = default;
    virtual void Vibrate() = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual std::string PlatformName() const = 0;  // "Linux", "Android", "iOS"
    // The languages the device's user prefers, most preferred first, as language tags
    // ("de-AT", "en"); empty when the device does not say.
    virtual std::vector<std::string> PreferredLanguages() const { return {}; }
};

}  // namespace engine
