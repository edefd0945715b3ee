/*
 * Shows a rewarded advertisement and reports a completed watch through `watched`. ShowAd hands
 * over to the scene's own manager when there is one, and otherwise gives the service the shared
 * relay as its listener. The relay forwards answers to the reset ad that asked last, until that
 * object's destructor clears the pointer.
 */
#include "game/puppies/QuestResetAd.h"

#include "engine/core/Log.h"
#include "game/puppies/PuppyNotices.h"

namespace wagtide {
namespace {

// Hands the service's answers to the reset ad that asked, while it still exists.
class ResetAdRelay final : public engine::AdShowListener {
  public:
    QuestResetAd* current = nullptr;

    void OnAdShowComplete(const std::string& placementId,
                          engine::AdShowCompletion completion) override {
        if (current) current->OnAdShowComplete(placementId, completion);
    }
    void OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                        const std::string& message) override {
        if (current) current->OnAdShowFailed(placementId, error, message);
    }
};

ResetAdRelay& Relay() {
    static ResetAdRelay relay;
    return relay;
}

}  // namespace

QuestResetAd::~QuestResetAd() {
    // A newer reset ad may have taken the relay over; its answer must still arrive, so only the
    // current one clears it.
    if (Relay().current == this) Relay().current = nullptr;
}

bool QuestResetAd::ShowAd() {
    if (showThroughAdsManager) {
        showThroughAdsManager();
        return true;
    }
    if (!adsService || !adsService->IsInitialized()) {
        engine::Log::Info("no quest reset advertisement available");
        if (notices) notices->Show(PuppyNoticeTerms::kNoAdLoaded);
        return false;
    }
    // Set before Show, so an answer given during that call already finds its receiver.
    Relay().current = this;
    adsService->Show(placementId, &Relay());
    return true;
}

void QuestResetAd::OnAdShowComplete(const std::string& shownPlacementId,
                                    engine::AdShowCompletion completion) {
    if (shownPlacementId != placementId) return;
    if (completion != engine::AdShowCompletion::Completed) return;
    if (watched) watched();
}

void QuestResetAd::OnAdShowFailed(const std::string& shownPlacementId, engine::AdShowError,
                                  const std::string&) {
    if (shownPlacementId != placementId) return;
    if (notices) notices->Show(PuppyNoticeTerms::kNoAdLoaded);
}

}  // namespace wagtide
