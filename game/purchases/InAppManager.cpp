#include "game/purchases/InAppManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/CustomAnalyticsEventType.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

std::vector<InAppManager::CatalogueProduct> InAppManager::Catalogue() const {
    std::vector<CatalogueProduct> products;
    if (!links_) return products;
    for (const auto& group : links_->gameData.storeSettings.StoreIapPurchaseOptions) {
        for (const auto& option : group.StorePurchaseOptions) {
            products.push_back({group.StorePurchaseOptionType, option.StorePurchaseAndroidReference,
                                option.StorePurchaseIosReference, option.StorePurchaseReward});
        }
    }
    return products;
}

void InAppManager::LoadIaps(const Links& links) {
    links_.emplace(links);
    if (links_->purchaseService == nullptr) {
        engine::Log::Info("purchases: no purchase service on this build");
        return;
    }
    std::vector<engine::ProductDefinition> definitions;
    for (const auto& product : Catalogue()) {
        definitions.push_back({product.androidReference, engine::ProductType::Consumable});
    }
    links_->purchaseService->Initialize(definitions, this);
}

void InAppManager::OnPurchasesInitialized() {
    initialized_ = true;
    // Each catalogue product has its option, whether or not the service knows it: an unknown
    // product keeps its option at the unknown price and never shifts the others.
    int gems = 0;
    int coins = 0;
    for (const auto& product : Catalogue()) {
        int* counter = product.type == ShopOptionType::Gems    ? &gems
                       : product.type == ShopOptionType::Coins ? &coins
                                                               : nullptr;
        if (counter == nullptr) continue;
        const int index = (*counter)++;
        auto found = links_->purchaseService->FindProduct(product.androidReference);
        if (!found && !product.iosReference.empty()) {
            found = links_->purchaseService->FindProduct(product.iosReference);
        }
        if (found && setOptionPrice)
            setOptionPrice(product.type, index, found->localizedPriceString);
    }
}

void InAppManager::OnPurchasesInitializationFailed(engine::PurchasesInitializationFailure failure,
                                                   const std::optional<std::string>& message) {
    if (message) {
        engine::Log::Error("error with init failed " + std::string(engine::FailureName(failure)) +
                           " " + *message);
    } else {
        engine::Log::Error(" in app failed init" + std::string(engine::FailureName(failure)));
    }
}

void InAppManager::BuyInApp(ShopOptionType shopOptionType, int index) {
    storePurchaseInAction = true;
    if (links_->purchaseService == nullptr || !initialized_) return;
    const std::vector<StorePurchaseOption>* group = nullptr;
    if (links_) {
        for (const auto& candidate : links_->gameData.storeSettings.StoreIapPurchaseOptions) {
            if (candidate.StorePurchaseOptionType == shopOptionType) {
                group = &candidate.StorePurchaseOptions;
            }
        }
    }
    std::optional<engine::Product> product;
    if (group != nullptr && index >= 0 && index < static_cast<int>(group->size())) {
        product =
            links_->purchaseService->FindProduct((*group)[index].StorePurchaseAndroidReference);
    }
    if (!product || !product->availableToPurchase) {
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + product->id + "'");
    links_->purchaseService->InitiatePurchase(product->id);
}

bool InAppManager::PurchaseCompleted(const std::string& purchaseId,
                                     const std::string& transactionId) {
    engine::Log::Info("purchaseId" + purchaseId);
    std::optional<CatalogueProduct> match;
    for (const auto& product : Catalogue()) {
        if (product.androidReference == purchaseId) {
            match = product;
            break;
        }
    }
    if (!match) {
        engine::Log::Error("purchases: " + purchaseId +
                           " is no product of the store catalogue; left pending");
        return false;
    }
    if (!links_) return false;
    if (links_->jsonPlayerDataManager.PurchaseCredited(transactionId)) {
        engine::Log::Info("purchases: " + purchaseId + " (" + transactionId +
                          ") was credited before; completed without a second credit");
        return true;
    }
    CustomAnalyticsEventType record;
    record.EventName = purchaseId;
    record.EventDate = links_->jsonPlayerDataManager.GetCurrentTime();
    links_->jsonPlayerDataManager.AddEvent(CustomAnalyticsEventTypes::InAppPurchase, record);
    if (links_->currencyManager != nullptr) {
        if (match->type == ShopOptionType::Gems) {
            links_->currencyManager->IncreaseGemsValue(match->reward);
            if (playCreditAnimation) playCreditAnimation(ConsumableType::Gems);
        } else if (match->type == ShopOptionType::Coins) {
            links_->currencyManager->IncreaseCoinsValue(match->reward);
            if (playCreditAnimation) playCreditAnimation(ConsumableType::Coins);
        }
    }
    links_->jsonPlayerDataManager.RecordPurchaseCredited(transactionId);
    if (!links_->jsonPlayerDataManager.SaveJsonPlayerData()) {
        engine::Log::Error("purchases: the save could not be written; " + purchaseId +
                           " stays pending and is delivered again");
        return false;
    }
    return true;
}

engine::PurchaseProcessingResult InAppManager::ProcessPurchase(const engine::Product& product) {
    return PurchaseCompleted(product.id, product.transactionId)
               ? engine::PurchaseProcessingResult::Complete
               : engine::PurchaseProcessingResult::Pending;
}

void InAppManager::OnPurchaseFailed(const engine::Product& product,
                                    engine::PurchaseFailureReason reason) {
    engine::Log::Info("purchases: " + product.id +
                      " failed: " + std::string(engine::FailureName(reason)));
    // The purchase is over, so a regained focus may reload the scene again.
    storePurchaseInAction = false;
    SaveAndReload();
}

void InAppManager::OnAppFocus(bool focused) {
    if (!focused || storePurchaseInAction) return;
    SaveAndReload();
}

void InAppManager::SaveAndReload() {
    // The scene starts again from the save on file: everything since the last save is written
    // first, or it would be thrown away.
    if (links_) links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (reloadScene) {
        reloadScene();
    } else {
        engine::Scenes().ReloadActiveScene();
    }
}

}  // namespace wagtide
