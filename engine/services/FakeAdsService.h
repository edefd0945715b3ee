#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Ads.h"

namespace engine {

// An advertising service for tests and the headless game. It records every call and answers
// only when told (CompleteInitialization, FinishLoad, CompleteShow, ...), so a test controls
// the order of callbacks. With auto-respond on, initialisation, loads and shows succeed at once
// inside the call (shows complete with the auto completion).
class FakeAdsService final : public AdsService {
  public:
    struct Call {
        std::string what;  // "initialize", "load", "show"
        std::string id;    // game id or placement id
    };

    void Initialize(const std::string& gameId, bool testMode,
                    AdsInitializationListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placementId, AdLoadListener* listener) override;
    void Show(const std::string& placementId, AdShowListener* listener) override;
    void ForgetListener(const void* listener) override;

    // Answers to the pending requests. Each returns false when nothing was pending.
    bool CompleteInitialization();
    bool FailInitialization(AdsInitializationError error, const std::string& message);
    bool FinishLoad(const std::string& placementId);
    bool FailLoad(const std::string& placementId, AdLoadError error, const std::string& message);
    bool CompleteShow(const std::string& placementId,
                      AdShowCompletion completion = AdShowCompletion::Completed);
    bool FailShow(const std::string& placementId, AdShowError error, const std::string& message);

    void SetAutoRespond(bool on, AdShowCompletion completion = AdShowCompletion::Completed);

    const std::vector<Call>& Calls() const { return calls_; }
    int LoadCount(const std::string& placementId) const;
    int ShowCount(const std::string& placementId) const;
    const std::string& GameId() const { return gameId_; }
    bool TestMode() const { return testMode_; }
    bool HasPendingLoad(const std::string& placementId) const;
    bool HasPendingShow(const std::string& placementId) const;

  private:
    std::vector<Call> calls_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    AdsInitializationListener* initListener_ = nullptr;
    bool initPending_ = false;
    std::map<std::string, AdLoadListener*> pendingLoads_;
    std::map<std::string, AdShowListener*> pendingShows_;
    bool autoRespond_ = false;
    AdShowCompletion autoCompletion_ = AdShowCompletion::Completed;
};

}  // namespace engine
