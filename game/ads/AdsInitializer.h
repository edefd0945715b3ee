#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Ads.h"
#include "engine/ui/UiEvent.h"

namespace wagtide {

// The scene object tagged "AdsInitializer": starts the advertising service with the game id
// (the Android id is the one used) and tells its listeners when the service is up.
class AdsInitializer : public engine::Component, public engine::AdsInitializationListener {
  public:
    static constexpr const char* kTag = "AdsInitializer";

    std::string _androidGameId = "5544321";
    std::string _iOSGameId = "5544320";
    bool _testMode = true;
    std::string _gameId;
    engine::AdsService* adsService = nullptr;
    engine::UiEvent<> adsInitializeCompleted;

    void InitializeAds();

    void OnAdsInitialized() override;
    void OnAdsInitializationFailed(engine::AdsInitializationError error,
                                   const std::string& message) override;

  protected:
    void Start() override { InitializeAds(); }
    void OnDestroy() override;
};

}  // namespace wagtide
