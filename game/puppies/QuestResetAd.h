#pragma once

#include <functional>
#include <string>

#include "engine/services/Ads.h"

namespace wagtide {

class PuppyNotices;

// The rewarded advertisement that makes a stuck puppy quest easier. Showing it goes through the
// engine's advertising service; only an advertisement watched to the end calls `watched`. Without
// a ready service the player is told that no advertisement is available and nothing changes.
class QuestResetAd : public engine::AdShowListener {
  public:
    static constexpr const char* kPlacementAndroid = "PuppyQuestReset_Android";
    static constexpr const char* kPlacementIos = "PuppyQuestReset_iOS";

    virtual ~QuestResetAd() = default;

    // Shows the advertisement; false when none could be shown (the player has been told).
    virtual bool ShowAd();

    engine::AdsService* adsService = nullptr;
    std::string placementId = kPlacementAndroid;
    std::function<void()> watched;
    const PuppyNotices* notices = nullptr;

    void OnAdShowComplete(const std::string& placementId,
                          engine::AdShowCompletion completion) override;
    void OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                        const std::string& message) override;
};

}  // namespace wagtide
