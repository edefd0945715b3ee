#include "game/ads/AdsManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/ads/AdsInitializer.h"
#include "game/purchases/InAppManager.h"
#include "game/ui/popups/PopUpManager.h"

namespace wagtide {

AdsManager::AdsManager(engine::AdsService* adsService, AdsInitializer* adsInitializer)
    : adsService_(adsService), adsInitializer_(adsInitializer) {
    // Every build uses the Android placements.
    energyAdPlacementId = energyAdPlacementIdAndroid;
    puppyQuestResetPlacementId = puppyQuestResetPlacementIdAndroid;
    dailyDealPurchaseAdPlacementId = dailyDealPurchasePlacementIdAndroid;
    doubleWheelRewardPlacementId = doubleWheelRewardPlacementIdAndroid;
}

void AdsManager::OnFirstEnable() {
    ListenToInitializer();
}

void AdsManager::ListenToInitializer() {
    if (adsInitializer_ == nullptr || initializedListener_ != 0) return;
    initializedListener_ =
        adsInitializer_->adsInitializeCompleted.AddListener([this] { LoadAds(); });
}

void AdsManager::OnDestroy() {
    if (adsService_ == nullptr) return;
    adsService_->ForgetListener(static_cast<engine::AdLoadListener*>(this));
    adsService_->ForgetListener(static_cast<engine::AdShowListener*>(this));
}

void AdsManager::LoadAdsManager(Links links) {
    engine::Log::Info("load ads");
    rewards_ = std::move(links.rewards);
    links_.emplace(links);
    ListenToInitializer();
    LoadAds();
}

void AdsManager::LoadAds() {
    if (adsService_ == nullptr || !adsService_->IsInitialized()) return;
    Load(doubleWheelRewardPlacementId);
    Load(energyAdPlacementId);
    Load(puppyQuestResetPlacementId);
    Load(dailyDealPurchaseAdPlacementId);
}

void AdsManager::Load(const std::string& placementId) {
    adsService_->Load(placementId, this);
}

void AdsManager::ShowAd(AddType type) {
    SetPurchaseInAction(true);
    if (adsService_ != nullptr && adsService_->IsInitialized()) {
        adsService_->Show(GetAddPlacementId(type), this);
        return;
    }
    if (links_ && links_->popUpManager != nullptr)
        links_->popUpManager->Show(PopUpMessage::NoAdLoaded);
}

// Returns a reference to a member, so it is valid as long as this manager. The throw is reached
// only by a number outside the enum, such as a stored 7 cast to AddType.
const std::string& AdsManager::GetAddPlacementId(AddType type) const {
    switch (type) {
        case AddType::EnergyReward:
            return energyAdPlacementId;
        case AddType::PuppyQuestReset:
            return puppyQuestResetPlacementId;
        case AddType::DailyDealPurchase:
            return dailyDealPurchaseAdPlacementId;
        case AddType::DoubleWheelReward:
            return doubleWheelRewardPlacementId;
    }
    throw std::out_of_range("addType");
}

void AdsManager::SetPurchaseInAction(bool inAction) {
    if (links_ && links_->inAppManager != nullptr)
        links_->inAppManager->storePurchaseInAction = inAction;
}

void AdsManager::OnAdLoaded(const std::string& placementId) {
    // Only the double-reward placement matters to the wheel; the other three load silently.
    if (placementId == doubleWheelRewardPlacementId && rewards_.checkWheel) rewards_.checkWheel();
}

void AdsManager::OnAdLoadFailed(const std::string& placementId, engine::AdLoadError error,
                                const std::string& message) {
    SetPurchaseInAction(true);
    engine::Log::Error("Error loading Ad Unit " + placementId + ": " +
                       std::string(engine::ErrorName(error)) + " - " + message);
    // Runs for a failure of any placement, so the wheel does not wait for a load that will not
    // come.
    if (rewards_.checkWheel) rewards_.checkWheel();
}

void AdsManager::OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                                const std::string& message) {
    SetPurchaseInAction(true);
    engine::Log::Error("Error showing Ad Unit " + placementId + ": " +
                       std::string(engine::ErrorName(error)) + " - " + message);
    // The placement is spent or broken: loading it again keeps the offer working.
    if (adsService_ != nullptr && adsService_->IsInitialized()) Load(placementId);
}

void AdsManager::OnAdShowComplete(const std::string& placementId,
                                  engine::AdShowCompletion completion) {
    SetPurchaseInAction(false);
    const bool watched = completion == engine::AdShowCompletion::Completed;
    std::function<void()>* reward = nullptr;
    if (placementId == energyAdPlacementId) {
        reward = &rewards_.energyAdCompleted;
    } else if (placementId == puppyQuestResetPlacementId) {
        reward = &rewards_.puppyQuestResetAdWatchCompleted;
    } else if (placementId == dailyDealPurchaseAdPlacementId) {
        reward = &rewards_.dailyShopOfferAdCompleted;
    } else if (placementId == doubleWheelRewardPlacementId) {
        reward = &rewards_.doubleRewardClaim;
    } else {
        engine::Log::Error("advertisement " + placementId + " is not one of the game's");
        return;
    }
    if (watched && *reward) (*reward)();
    // A shown placement is used up however the show ended: load the next one.
    if (adsService_ != nullptr && adsService_->IsInitialized()) Load(placementId);
}

}  // namespace wagtide
