/*
 * Turns each ads request into a pending entry that a later answer takes out and reports to its
 * listener. Initialize, Load and Show log the call and park the listener; the Complete, Finish and
 * Fail methods look the entry up, remove it and call back. At most one initialisation, and one
 * load and one show per placement, wait at a time. With auto-respond on, a request runs its own
 * answer method before it returns.
 */
#include "engine/services/FakeAdsService.h"

#include <algorithm>

namespace engine {

void FakeAdsService::Initialize(const std::string& gameId, bool testMode,
                                AdsInitializationListener* listener) {
    calls_.push_back({"initialize", gameId});
    gameId_ = gameId;
    testMode_ = testMode;
    initListener_ = listener;
    initPending_ = true;
    // The pending flag must be set by now, because CompleteInitialization does nothing without it.
    if (autoRespond_) CompleteInitialization();
}

void FakeAdsService::Load(const std::string& placementId, AdLoadListener* listener) {
    calls_.push_back({"load", placementId});
    // A second load of the same placement before an answer replaces the listener: LoadCount then
    // gives 2, but only the later listener gets a callback.
    pendingLoads_[placementId] = listener;
    if (autoRespond_) {
        // Initialisation is checked just on this automatic path; a test that calls FinishLoad
        // itself can let a load succeed without it.
        if (initialized_) {
            FinishLoad(placementId);
        } else {
            FailLoad(placementId, AdLoadError::InitializeFailed, "not initialised");
        }
    }
}

void FakeAdsService::Show(const std::string& placementId, AdShowListener* listener) {
    calls_.push_back({"show", placementId});
    pendingShows_[placementId] = listener;
    if (autoRespond_) {
        if (initialized_) {
            CompleteShow(placementId, autoCompletion_);
        } else {
            FailShow(placementId, AdShowError::NotInitialized, "not initialised");
        }
    }
}

void FakeAdsService::ForgetListener(const void* listener) {
    // initPending_ stays set, so the initialisation can still be answered, only without a
    // callback.
    if (initListener_ == listener) {
        initListener_ = nullptr;
    }
    // Load and show entries go entirely, unlike the initialisation, so a later FinishLoad or
    // CompleteShow for them returns false.
    std::erase_if(pendingLoads_, [&](const auto& entry) { return entry.second == listener; });
    std::erase_if(pendingShows_, [&](const auto& entry) { return entry.second == listener; });
}

bool FakeAdsService::CompleteInitialization() {
    if (!initPending_) return false;
    initPending_ = false;
    initialized_ = true;
    if (initListener_ != nullptr) initListener_->OnAdsInitialized();
    return true;
}

bool FakeAdsService::FailInitialization(AdsInitializationError error, const std::string& message) {
    if (!initPending_) return false;
    initPending_ = false;
    if (initListener_ != nullptr) initListener_->OnAdsInitializationFailed(error, message);
    return true;
}

bool FakeAdsService::FinishLoad(const std::string& placementId) {
    auto it = pendingLoads_.find(placementId);
    if (it == pendingLoads_.end()) return false;
    AdLoadListener* listener = it->second;
    // The entry goes before the callback runs, so a listener that loads the same placement again
    // from inside it adds a fresh entry that this call does not erase. The other load and show
    // answers keep the same order.
    pendingLoads_.erase(it);
    if (listener != nullptr) listener->OnAdLoaded(placementId);
    return true;
}

bool FakeAdsService::FailLoad(const std::string& placementId, AdLoadError error,
                              const std::string& message) {
    auto it = pendingLoads_.find(placementId);
    if (it == pendingLoads_.end()) return false;
    AdLoadListener* listener = it->second;
    pendingLoads_.erase(it);
    if (listener != nullptr) listener->OnAdLoadFailed(placementId, error, message);
    return true;
}

bool FakeAdsService::CompleteShow(const std::string& placementId, AdShowCompletion completion) {
    auto it = pendingShows_.find(placementId);
    if (it == pendingShows_.end()) return false;
    AdShowListener* listener = it->second;
    pendingShows_.erase(it);
    if (listener != nullptr) {
        // A completed show reports its start and its end back to back; FailShow reports no start.
        listener->OnAdShowStarted(placementId);
        listener->OnAdShowComplete(placementId, completion);
    }
    return true;
}

bool FakeAdsService::FailShow(const std::string& placementId, AdShowError error,
                              const std::string& message) {
    auto it = pendingShows_.find(placementId);
    if (it == pendingShows_.end()) return false;
    AdShowListener* listener = it->second;
    pendingShows_.erase(it);
    if (listener != nullptr) listener->OnAdShowFailed(placementId, error, message);
    return true;
}

void FakeAdsService::SetAutoRespond(bool on, AdShowCompletion completion) {
    // Takes effect from the next request on; those already pending still wait for an explicit
    // answer.
    autoRespond_ = on;
    autoCompletion_ = completion;
}

int FakeAdsService::LoadCount(const std::string& placementId) const {
    // Counts requests made, whether they were answered, failed or replaced.
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.what == "load" && c.id == placementId;
    }));
}

int FakeAdsService::ShowCount(const std::string& placementId) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.what == "show" && c.id == placementId;
    }));
}

bool FakeAdsService::HasPendingLoad(const std::string& placementId) const {
    return pendingLoads_.count(placementId) > 0;
}

bool FakeAdsService::HasPendingShow(const std::string& placementId) const {
    return pendingShows_.count(placementId) > 0;
}

}  // namespace engine
