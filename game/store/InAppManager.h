#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/Purchases.h"
#include "game/catalogue/Enums.h"

namespace wagtide {

class GameData;
class StoreManager;
class StoreOptionManager;

// The gem and coin packs: registers the catalogue's products with the purchase service, puts the
// service's prices on the pack options and hands completed purchases to the store. Without a
// purchase service the packs say that the store is not available and a tap only says so again.
class InAppManager : public engine::Component, public engine::PurchaseListener {
  public:
    // A purchase or an advertisement is under way.
    bool storePurchaseInAction = false;

    void LoadIaps(StoreManager* storeManager, GameData* gameData,
                  std::vector<StoreOptionManager*> gemOptions,
                  std::vector<StoreOptionManager*> coinsOptions);
    void BuyInApp(ShopOptionType shopOptionType, int index);
    bool Available() const { return purchaseService != nullptr && purchaseService->IsInitialized(); }

    void OnPurchasesInitialized() override;
    void OnPurchasesInitializationFailed(engine::PurchasesInitializationFailure failure,
                                         const std::optional<std::string>& message) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override;
    void OnPurchaseFailed(const engine::Product& product,
                          engine::PurchaseFailureReason reason) override;

    // Scene references: the purchase service (null in builds without one), the text shown on a
    // pack while purchases are not available, and the message pop-up.
    engine::PurchaseService* purchaseService = nullptr;
    std::string notAvailableTerm = "STORE/not_available";
    std::function<void(const std::string& term)> showMessage;

  private:
    void ShowNotAvailable();

    StoreManager* storeManager_ = nullptr;
    GameData* gameData_ = nullptr;
    std::vector<StoreOptionManager*> gemOptions_;
    std::vector<StoreOptionManager*> coinsOptions_;
};

}  // namespace wagtide
