/*
 * Connects the store's gem and coin packs to the platform's purchase service. LoadIaps registers
 * the products and names this object as listener; the service answers later through the
 * initialisation callbacks, which put prices or the not-available text on the packs. A tap comes
 * in through BuyInApp, which only starts a purchase; its outcome arrives in ProcessPurchase, which
 * passes the product id on to the store, or in OnPurchaseFailed. LoadIaps has to come first, since
 * the other methods work on the catalogue and option lists it keeps.
 */
#include "game/store/InAppManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/catalogue/GameData.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreOptionManager.h"
#include "game/store/StoreTerms.h"

namespace wagtide {

// The option pointers are kept and written to again when the service answers, so the options must
// live as long as this manager uses them.
void InAppManager::LoadIaps(StoreManager* storeManager, GameData* gameData,
                            std::vector<StoreOptionManager*> gemOptions,
                            std::vector<StoreOptionManager*> coinsOptions) {
    storeManager_ = storeManager;
    gameData_ = gameData;
    gemOptions_ = std::move(gemOptions);
    coinsOptions_ = std::move(coinsOptions);
    // Until the service reports its prices, the packs say that they cannot be bought.
    ShowNotAvailable();
    if (purchaseService == nullptr) {
        engine::Log::Info("no purchase service; the store's packs are not available");
        return;
    }
    std::vector<engine::ProductDefinition> catalogue;
    // The groups are flattened into one list. All products are registered as consumables, which
    // can be bought repeatedly.
    for (const auto& group : gameData_->storeSettings.StoreIapPurchaseOptions)
        for (const auto& product : group.StorePurchaseOptions)
            catalogue.push_back({product.StorePurchaseAndroidReference,
                                 engine::ProductType::Consumable});
    // This comes after the placeholder texts are set, so a service that answers during the call
    // has its prices written over them and not the other way round.
    purchaseService->Initialize(catalogue, this);
}

void InAppManager::ShowNotAvailable() {
    const std::string text = engine::Localizer().Translate(notAvailableTerm);
    for (StoreOptionManager* option : gemOptions_) option->SetCostValue(text);
    for (StoreOptionManager* option : coinsOptions_) option->SetCostValue(text);
}

void InAppManager::OnPurchasesInitialized() {
    std::size_t gem = 0, coin = 0;
    for (const auto& group : gameData_->storeSettings.StoreIapPurchaseOptions) {
        for (const auto& product : group.StorePurchaseOptions) {
            // The lookup tries the Android reference first and falls back to the iOS one. A
            // product the service does not know under either name puts no price on a pack.
            auto found = purchaseService->FindProduct(product.StorePurchaseAndroidReference);
            if (!found) found = purchaseService->FindProduct(product.StorePurchaseIosReference);
            if (!found) continue;
            // The option lists can be shorter than the catalogue, because templates may produce
            // fewer rows; the size check drops surplus prices.
            if (group.StorePurchaseOptionType == ShopOptionType::Gems && gem < gemOptions_.size())
                gemOptions_[gem++]->SetCostValue(found->localizedPriceString);
            if (group.StorePurchaseOptionType == ShopOptionType::Coins &&
                coin < coinsOptions_.size())
                coinsOptions_[coin++]->SetCostValue(found->localizedPriceString);
        }
    }
}

void InAppManager::OnPurchasesInitializationFailed(engine::PurchasesInitializationFailure failure,
                                                   const std::optional<std::string>& message) {
    if (message)
        engine::Log::Error("error with init failed " + std::string(engine::FailureName(failure)) +
                           " " + *message);
    else
        engine::Log::Error(" in app failed init" + std::string(engine::FailureName(failure)));
    ShowNotAvailable();
}

void InAppManager::BuyInApp(ShopOptionType shopOptionType, int index) {
    storePurchaseInAction = true;
    // This gate also protects the lookup below, which uses the service pointer without a check.
    if (!Available()) {
        engine::Log::Info("purchases are not available");
        if (showMessage) showMessage(StoreTerms::kStoreClosed);
        return;
    }
    const StorePurchaseOption* chosen = nullptr;
    for (const auto& group : gameData_->storeSettings.StoreIapPurchaseOptions) {
        if (group.StorePurchaseOptionType != shopOptionType) continue;
        // The index counts within the group of the requested type, not across the whole catalogue.
        // An index outside the group leaves nothing chosen, and the attempt ends in the log
        // message below.
        chosen = index >= 0 && index < static_cast<int>(group.StorePurchaseOptions.size())
                     ? &group.StorePurchaseOptions[static_cast<std::size_t>(index)]
                     : nullptr;
    }
    const auto product =
        chosen ? purchaseService->FindProduct(chosen->StorePurchaseAndroidReference) : std::nullopt;
    if (!product || !product->availableToPurchase) {
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + product->id + "'");
    purchaseService->InitiatePurchase(product->id);
}

engine::PurchaseProcessingResult InAppManager::ProcessPurchase(const engine::Product& product) {
    // The store's handler runs before Complete is returned, so the service is told that the
    // purchase is finished after the store has been given the product id.
    if (storeManager_ != nullptr) storeManager_->PurchaseCompleted(product.id);
    return engine::PurchaseProcessingResult::Complete;
}

void InAppManager::OnPurchaseFailed(const engine::Product& product,
                                    engine::PurchaseFailureReason reason) {
    storePurchaseInAction = false;
    engine::Log::Info("purchase of " + product.id + " failed: " +
                      std::string(engine::FailureName(reason)));
}

}  // namespace wagtide
