#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the device itself offers the game.
class Device {
  public:
    virtual ~Device() = default;
    virtual void Vibrate() = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual std::string PlatformName() const = 0;  // "Linux", "Android", "iOS"
};

}  // namespace engine
