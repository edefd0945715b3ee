#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Ads.h"
#include "game/ads/DesktopAdsSettings.h"

namespace engine {
class Random;
}

namespace wagtide {

class AdScreenView;

// The desktop build's advertising service. It behaves like a phone's: it comes up a moment after
// it is started, loads placements (finding none some of the time, as the settings say), and
// shows a loaded placement as a full-screen advertisement inside the game, which ends watched,
// skipped or not at all. Answers arrive on later frames, as a phone SDK's callbacks do.
class DesktopAdsService final : public engine::AdsService {
  public:
    DesktopAdsService(DesktopAdsSettings settings, engine::Random& random);
    ~DesktopAdsService() override;

    void Initialize(const std::string& gameId, bool testMode,
                    engine::AdsInitializationListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placementId, engine::AdLoadListener* listener) override;
    void Show(const std::string& placementId, engine::AdShowListener* listener) override;
    void ForgetListener(const void* listener) override;

    // Runs once a frame: answers what is due and advances a shown advertisement.
    void Advance(float seconds);
    // Installs the per-frame pump on an object that outlives scene loads.
    void InstallPump();

    bool Showing() const { return screen_ != nullptr; }
    bool Loaded(const std::string& placementId) const { return loaded_.count(placementId) > 0; }

  private:
    struct Pending {
        float dueIn;
        const void* listener;
        std::function<void()> answer;
    };
    void Later(float seconds, const void* listener, std::function<void()> answer);
    void EndShow(bool watched);

    DesktopAdsSettings settings_;
    engine::Random& random_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<Pending> pending_;
    std::set<std::string> loaded_;
    std::unique_ptr<AdScreenView> screen_;
    std::string showingPlacement_;
    engine::AdShowListener* showListener_ = nullptr;
    engine::AdShowListener* endingListener_ = nullptr;
};

}  // namespace wagtide
