/*
 * Connects the advertisement service to the parts of the game that reward watching. LoadAdsManager
 * stores the managers and requests an ad for each placement; ShowAd plays one, and the service
 * reports back through the OnAd methods. The placement id is the only link between a request and
 * its callback, so it decides which reward is paid. The purchase flag in InAppManager is raised
 * before a show and lowered when the show completes.
 */
#include "game/store/AdsManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/store/InAppManager.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreTerms.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/PopUpMessage.h"

namespace wagtide {

// The callbacks compare against these same members, so an id changed between a request and its
// answer would match no branch and pay nothing.
AdsManager::AdsManager()
    : energyAdPlacementId(energyAdPlacementIdAndroid),
      puppyQuestResetPlacementId(puppyQuestResetPlacementIdAndroid),
      dailyDealPurchaseAdPlacementId(dailyDealPurchasePlacementIdAndroid),
      doubleWheelRewardPlacementId(doubleWheelRewardPlacementIdAndroid) {}

void AdsManager::LoadAdsManager(StoreManager* storeManager, PuppyQuestManager* /*puppyQuestManager*/,
                                WheelOfFortuneManager* wheelOfFortuneManager,
                                InAppManager* inAppManager, PopUpManager* popUpManager) {
    engine::Log::Info("load ads");
    // The managers are stored before LoadAds, which may call the wheel manager at once when the
    // service is not ready.
    storeManager_ = storeManager;
    wheelOfFortuneManager_ = wheelOfFortuneManager;
    inAppManager_ = inAppManager;
    popUpManager_ = popUpManager;
    LoadAds();
}

void AdsManager::LoadAds() {
    if (adsService == nullptr || !adsService->IsInitialized()) {
        // Nothing can load yet: the wheel is offered as after a failed load, without a working
        // double reward; it is prepared only once, so a later load changes nothing.
        engine::Log::Info("advertisements are not available yet");
        if (wheelOfFortuneManager_ != nullptr) wheelOfFortuneManager_->CheckWheel();
        return;
    }
    // Passing this makes the object the listener for the results, so it has to live as long as the
    // service may still call it.
    adsService->Load(doubleWheelRewardPlacementId, this);
    adsService->Load(energyAdPlacementId, this);
    adsService->Load(puppyQuestResetPlacementId, this);
    adsService->Load(dailyDealPurchaseAdPlacementId, this);
}

const std::string& AdsManager::GetAddPlacementId(AddType addType) const {
    switch (addType) {
        case AddType::EnergyReward: return energyAdPlacementId;
        case AddType::PuppyQuestReset: return puppyQuestResetPlacementId;
        case AddType::DailyDealPurchase: return dailyDealPurchaseAdPlacementId;
        case AddType::DoubleWheelReward: return doubleWheelRewardPlacementId;
    }
    // Reached only by a value outside the four enumerators, such as one cast from a number.
    throw std::out_of_range("addType");
}

void AdsManager::SetPurchaseInAction(bool inAction) {
    if (inAppManager_ != nullptr) inAppManager_->storePurchaseInAction = inAction;
}

void AdsManager::ShowAd(AddType addType) {
    // Raised before Show, so that a completion reported from within that call still finds the flag
    // set and lowers it last.
    SetPurchaseInAction(true);
    if (adsService != nullptr && adsService->IsInitialized()) {
        adsService->Show(GetAddPlacementId(addType), this);
        return;
    }
    engine::Log::Info("no advertisement loaded");
    // The pop-up takes precedence and showMessage is the fallback; with neither, the log line is
    // the only sign.
    if (popUpManager_ != nullptr) popUpManager_->Show(PopUpMessage::NoAdLoaded);
    else if (showMessage) showMessage(StoreTerms::kNoAdLoaded);
}

void AdsManager::OnAdLoaded(const std::string& placementId) {
    // Only the wheel waits for its ad to load, as its double reward depends on it; the other
    // placements need no action here.
    if (placementId == doubleWheelRewardPlacementId && wheelOfFortuneManager_ != nullptr)
        wheelOfFortuneManager_->CheckWheel();
}

void AdsManager::OnAdLoadFailed(const std::string& placementId, engine::AdLoadError error,
                                const std::string& message) {
    SetPurchaseInAction(true);
    engine::Log::Info("Error loading Ad Unit " + placementId + ": " +
                      std::string(engine::ErrorName(error)) + " - " + message);
    // The wheel is still offered when an ad cannot be loaded, otherwise the player would wait for
    // it in vain.
    if (wheelOfFortuneManager_ != nullptr) wheelOfFortuneManager_->CheckWheel();
}

void AdsManager::OnAdShowFailed(const std::string& placementId, engine::AdShowError error,
                                const std::string& message) {
    SetPurchaseInAction(true);
    engine::Log::Info("Error showing Ad Unit " + placementId + ": " +
                      std::string(engine::ErrorName(error)) + " - " + message);
}

void AdsManager::OnAdShowComplete(const std::string& placementId,
                                  engine::AdShowCompletion completion) {
    // Lowered before the completion check, so a show that ended without being watched to the end
    // also releases the flag.
    SetPurchaseInAction(false);
    if (completion != engine::AdShowCompletion::Completed) return;
    if (placementId == energyAdPlacementId) {
        if (storeManager_ != nullptr) storeManager_->EnergyAdCompleted();
    } else if (placementId == dailyDealPurchaseAdPlacementId) {
        if (storeManager_ != nullptr) storeManager_->DailyShopOfferAdCompleted();
    } else if (placementId == doubleWheelRewardPlacementId) {
        if (wheelOfFortuneManager_ != nullptr) wheelOfFortuneManager_->DoubleRewardClaim();
    } else if (placementId != puppyQuestResetPlacementId) {
        // The puppy quest placement has no reward call here but still goes on to the reload below;
        // an id that matches no placement stops here.
        return;
    }
    // Requests the next ad for the placement just used: after the energy ad, EnergyAdCompleted
    // runs first and then the same id is loaded again.
    if (adsService != nullptr) adsService->Load(placementId, this);
}

}  // namespace wagtide
