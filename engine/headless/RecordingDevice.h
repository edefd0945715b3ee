/*
 * Stands in for device features by counting vibrations and listing addresses in the order they
 * were opened, without opening them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

// A device that records vibrations and opened addresses.
class RecordingDevice final : public Device {
  public:
    void Vibrate() override { ++vibrations_; }
    void OpenUrl(std::string_view url) override { urls_.emplace_back(url); }
    std::string PlatformName() const override { return platform_; }

    int Vibrations() const { return vibrations_; }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }
    void SetPlatformName(std::string name) { platform_ = std::move(name); }

  private:
    int vibrations_ = 0;
    std::vector<std::string> urls_;
    // Reported until SetPlatformName replaces it, so a test can exercise code that depends on the
    // platform.
    std::string platform_ = "Linux";
};

}  // namespace engine
