#include "game/puppies/QuestResetAd.h"

#include "engine/core/Log.h"
#include "game/puppies/PuppyNotices.h"

namespace wagtide {

bool QuestResetAd::ShowAd() {
    if (!adsService || !adsService->IsInitialized()) {
        engine::Log::Info("no quest reset advertisement available");
        if (notices) notices->Show(PuppyNoticeTerms::kNoAdLoaded);
        return false;
    }
    adsService->Show(placementId, this);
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
