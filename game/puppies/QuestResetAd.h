#pragma once

#include <functional>
#include <string>

#include "engine/services/Ads.h"

namespace wagtide {

class PuppyNotices;

// The rewarded advertisement that makes a stuck puppy quest easier. Showing it goes through the
// engine's advertising service; only an advertisement watched to the end calls `watched`. Without
// a ready service the player is told that no advertisement is available and nothing changes.
// The service outlives the scene, so it is handed a listener that lives as long as the app and
// forgets a reset ad that is gone (a scene replaced while an advertisement shows).
class QuestResetAd {
  public:
    static constexpr const char* kPlacementAndroid = "PuppyQuestReset_Android";
    static constexpr const char* kPlacementIos = "PuppyQuestReset_iOS";

    QuestResetAd() = default;
    QuestResetAd(const QuestResetAd&) = delete;
    QuestResetAd& operator=(const QuestResetAd&) = delete;
    virtual ~QuestResetAd();

    // Shows the advertisement; false when none could be shown (the player has been told).
    virtual bool ShowAd();

    // The scene's advertisement manager, when it has one, shows the advertisement and answers
    // through its own reward binding; otherwise the service is asked directly.
    std::function<void()> showThroughAdsManager;
    engine::AdsService* adsService = nullptr;
    std::string placementId = kPlacementAndroid;
    std::function<void()> watched;
    const PuppyNotices* notices = nullptr;

    void OnAdShowComplete(const std::string& placementId, engine::AdShowCompletion completion);
    void OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                        const std::string& message);
};

}  // namespace wagtide
