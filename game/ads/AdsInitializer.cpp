/*
 * Starts the advertising service and passes its readiness on through adsInitializeCompleted. A
 * service that is already up is announced at once; otherwise the answer arrives later through the
 * listener methods.
 */
#include "game/ads/AdsInitializer.h"

#include "engine/core/Log.h"

namespace wagtide {

void AdsInitializer::InitializeAds() {
#if defined(__APPLE__)
    _gameId = _iOSGameId;
#else
    _gameId = _androidGameId;
#endif
    // Both builds use the Android game id.
    _gameId = _androidGameId;
    if (adsService == nullptr) {
        engine::Log::Info("advertisements: no advertising service on this build");
        return;
    }
    // Initialize() is skipped here, so the listeners are told directly.
    if (adsService->IsInitialized()) {
        OnAdsInitialized();
        return;
    }
    adsService->Initialize(_gameId, _testMode, this);
}

// Initialize() was given this object as listener; the cast selects the matching ForgetListener()
// overload.
void AdsInitializer::OnDestroy() {
    if (adsService != nullptr)
        adsService->ForgetListener(static_cast<engine::AdsInitializationListener*>(this));
}

void AdsInitializer::OnAdsInitialized() {
    engine::Log::Info("advertisements: service ready");
    adsInitializeCompleted.Invoke();
}

// The completed event is not raised, so whoever waits for it loads nothing.
void AdsInitializer::OnAdsInitializationFailed(engine::AdsInitializationError error,
                                               const std::string& message) {
    engine::Log::Error("advertisements: service failed to start: " +
                       std::string(engine::ErrorName(error)) + " - " + message);
}

}  // namespace wagtide
