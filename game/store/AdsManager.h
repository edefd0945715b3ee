#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Ads.h"

namespace wagtide {

class StoreManager;
class PuppyQuestManager;
class WheelOfFortuneManager;
class InAppManager;
class PopUpManager;

// Rewarded advertisements for the store and the wheel: shows a placement by what it rewards and
// hands a watched-to-the-end advertisement's reward to its feature. Without an advertising
// service, or while it is not initialised, a request shows the "no advertisement" message
// instead, and the wheel of fortune is offered at load without its double-reward advertisement.
class AdsManager : public engine::Component,
                   public engine::AdLoadListener,
                   public engine::AdShowListener {
  public:
    enum class AddType { EnergyReward = 0, PuppyQuestReset = 1, DailyDealPurchase = 2, DoubleWheelReward = 3 };

    AdsManager();

    void LoadAdsManager(StoreManager* storeManager, PuppyQuestManager* puppyQuestManager,
                        WheelOfFortuneManager* wheelOfFortuneManager, InAppManager* inAppManager,
                        PopUpManager* popUpManager);
    void LoadAds();
    void ShowAd(AddType addType);
    // Throws std::out_of_range("addType") for a value outside the enumeration.
    const std::string& GetAddPlacementId(AddType addType) const;

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdLoadFailed(const std::string& placementId, engine::AdLoadError error,
                        const std::string& message) override;
    void OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                        const std::string& message) override;
    void OnAdShowComplete(const std::string& placementId,
                          engine::AdShowCompletion completion) override;

    // Scene references: the advertising service (null in builds without one) and the message
    // pop-up (shows a translated text).
    engine::AdsService* adsService = nullptr;
    std::function<void(const std::string& term)> showMessage;

    std::string energyAdPlacementIdIos = "EnergyAd_iOS";
    std::string energyAdPlacementIdAndroid = "EnergyAD_Android";
    std::string puppyQuestResetPlacementIdIos = "PuppyQuestReset_iOS";
    std::string puppyQuestResetPlacementIdAndroid = "PuppyQuestReset_Android";
    std::string dailyDealPurchasePlacementIdIos = "DailyDealPurchase_iOS";
    std::string dailyDealPurchasePlacementIdAndroid = "DailyDealPurchase_Android";
    std::string doubleWheelRewardPlacementIdIos = "DoubleWheelReward_iOS";
    std::string doubleWheelRewardPlacementIdAndroid = "DoubleWheelReward_Android";
    std::string energyAdPlacementId;
    std::string puppyQuestResetPlacementId;
    std::string dailyDealPurchaseAdPlacementId;
    std::string doubleWheelRewardPlacementId;

  private:
    void SetPurchaseInAction(bool inAction);

    StoreManager* storeManager_ = nullptr;
    WheelOfFortuneManager* wheelOfFortuneManager_ = nullptr;
    InAppManager* inAppManager_ = nullptr;
    PopUpManager* popUpManager_ = nullptr;
};

}  // namespace wagtide
