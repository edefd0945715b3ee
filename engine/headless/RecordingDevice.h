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
    std::vector<std::string> PreferredLanguages() const override { return languages_; }

    int Vibrations() const { return vibrations_; }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }
    void SetPlatformName(std::string name) { platform_ = std::move(name); }
    // The device's languages; none unless a test sets them.
    void SetPreferredLanguages(std::vector<std::string> languages) {
        languages_ = std::move(languages);
    }

  private:
    int vibrations_ = 0;
    std::vector<std::string> urls_;
    std::string platform_ = "Linux";
    std::vector<std::string> languages_;
};

}  // namespace engine
