#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Ads.h"
#include "game/ads/AdRewards.h"
#include "game/ads/AdType.h"

namespace wagtide {

class AdsInitializer;
class InAppManager;
class PopUpManager;

// Loads one rewarded placement per reward type, shows the one a feature asks for, and grants the
// reward only when the advertisement was watched to the end. Whatever way a show ends, the
// placement is loaded again, so every reward keeps working for the rest of the run.
class AdsManager : public engine::Component,
                   public engine::AdLoadListener,
                   public engine::AdShowListener {
  public:
    // The platform's advertising service and the scene's initialiser that brings it up (either
    // may be null on a build without advertisements: nothing is shown then).
    AdsManager(engine::AdsService* adsService, AdsInitializer* adsInitializer);

    // The active placement ids (the Android set) and the other platform's, kept but not used.
    std::string energyAdPlacementId;
    std::string puppyQuestResetPlacementId;
    std::string dailyDealPurchaseAdPlacementId;
    std::string doubleWheelRewardPlacementId;
    std::string energyAdPlacementIdIos = "EnergyAd_iOS";
    std::string energyAdPlacementIdAndroid = "EnergyAD_Android";
    std::string puppyQuestResetPlacementIdIos = "PuppyQuestReset_iOS";
    std::string puppyQuestResetPlacementIdAndroid = "PuppyQuestReset_Android";
    std::string dailyDealPurchasePlacementIdIos = "DailyDealPurchase_iOS";
    std::string dailyDealPurchasePlacementIdAndroid = "DailyDealPurchase_Android";
    std::string doubleWheelRewardPlacementIdIos = "DoubleWheelReward_iOS";
    std::string doubleWheelRewardPlacementIdAndroid = "DoubleWheelReward_Android";

    // What the advertisements talk to, handed over once (by the main scene's composition root).
    struct Links {
        // What the features do on a watched advertisement.
        AdRewards rewards;
        // Told while an advertisement shows, so that regaining focus does not restart the scene.
        InAppManager* inAppManager = nullptr;
        // Says that no advertisement could be shown.
        PopUpManager* popUpManager = nullptr;
    };

    // Boot step: takes the links and loads the placements.
    void LoadAdsManager(Links links);
    // Loads every placement when the service is up: double wheel reward, energy, quest reset,
    // daily deal. Otherwise nothing; the initialiser's completion calls it later.
    void LoadAds();
    // Shows the placement of a type, or the no-advertisement pop-up when the service is not up.
    void ShowAd(AddType type);
    // The active id of a type; any other value is an argument-out-of-range error.
    const std::string& GetAddPlacementId(AddType type) const;

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdLoadFailed(const std::string& placementId, engine::AdLoadError error,
                        const std::string& message) override;
    void OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                        const std::string& message) override;
    void OnAdShowComplete(const std::string& placementId,
                          engine::AdShowCompletion completion) override;

  protected:
    void OnFirstEnable() override;
    void OnDestroy() override;

  private:
    // Loads the placements when the initialiser reports the service up (once).
    void ListenToInitializer();
    void SetPurchaseInAction(bool inAction);
    void Load(const std::string& placementId);

    engine::AdsService* adsService_ = nullptr;
    AdsInitializer* adsInitializer_ = nullptr;
    std::optional<Links> links_;
    AdRewards rewards_;
    int initializedListener_ = 0;
};

}  // namespace wagtide
