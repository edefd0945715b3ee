#pragma once

#include <string>
#include <string_view>

namespace engine {

// Rewarded advertisements, as an advertising SDK offers them: initialise with a game id, then
// load and show placements by id. Results arrive later as callbacks on the main thread.

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdLoadError {
    Unknown,
    InitializeFailed,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout
};
enum class AdShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError,
};
// How a shown advertisement ended: watched to the end, skipped, or not known.
enum class AdShowCompletion { Completed, Skipped, Unknown };

std::string_view ErrorName(AdsInitializationError error);
std::string_view ErrorName(AdLoadError error);
std::string_view ErrorName(AdShowError error);
std::string_view CompletionName(AdShowCompletion completion);

class AdsInitializationListener {
  public:
    virtual ~AdsInitializationListener() = default;
    virtual void OnAdsInitialized() {}
    virtual void OnAdsInitializationFailed(AdsInitializationError /*error*/,
                                           const std::string& /*message*/) {}
};

class AdLoadListener {
  public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& /*placementId*/) {}
    virtual void OnAdLoadFailed(const std::string& /*placementId*/, AdLoadError /*error*/,
                                const std::string& /*message*/) {}
};

class AdShowListener {
  public:
    virtual ~AdShowListener() = default;
    virtual void OnAdShowStarted(const std::string& /*placementId*/) {}
    virtual void OnAdShowClicked(const std::string& /*placementId*/) {}
    virtual void OnAdShowFailed(const std::string& /*placementId*/, AdShowError /*error*/,
                                const std::string& /*message*/) {}
    virtual void OnAdShowComplete(const std::string& /*placementId*/,
                                  AdShowCompletion /*completion*/) {}
};

// Listeners must outlive the requests they were handed to (scene objects that own the service
// calls detach by letting the service go with the scene).
class AdsService {
  public:
    virtual ~AdsService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            AdsInitializationListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placementId, AdLoadListener* listener) = 0;
    virtual void Show(const std::string& placementId, AdShowListener* listener) = 0;
    // Drops every pending answer to an object that is going away (any of the listener kinds).
    virtual void ForgetListener(const void* listener) { (void)listener; }
};

}  // namespace engine
