#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/services/Purchases.h"
#include "game/catalogue/Enums.h"

namespace wagtide {

class CurrencyManager;
class GameData;
class JsonPlayerDataManager;

// Sells the store's gem and coin packs through the platform's purchase service: registers the
// catalogue's products, shows the store's prices on the pack options, starts a purchase on a tap
// and credits a completed one. A purchase is credited and the save written before the service
// hears "complete", so a crash right after never loses what was paid for; a product the
// catalogue does not know is left pending with the service, never consumed for nothing.
// Regaining focus with nothing under way restarts the main scene from the save, written first.
class InAppManager : public engine::Component, public engine::PurchaseListener {
  public:
    // The text a pack option shows until the service tells its price.
    static constexpr const char* kUnknownPrice = "999";

    // A purchase or an advertisement is under way: regaining focus does not restart the scene.
    bool storePurchaseInAction = false;

    // Sets the price text of pack option `index` of a section (the store's options).
    std::function<void(ShopOptionType type, int index, const std::string& price)> setOptionPrice;
    // Flies pictures of the credited currency to its counter.
    std::function<void(ConsumableType currency)> playCreditAnimation;
    // Restarts the active scene (the scene manager's reload by default).
    std::function<void()> reloadScene;

    // What the in-app store talks to, handed over once (by the main scene's composition root,
    // after the store has loaded).
    struct Links {
        const GameData& gameData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        // Credits the packs (none: a purchase is recorded and completed, nothing credited).
        CurrencyManager* currencyManager = nullptr;
        // The platform's store (none on a build without one: nothing is sold).
        engine::PurchaseService* purchaseService = nullptr;
    };

    // Takes the links, builds the product catalogue (each catalogue product as a consumable,
    // id = its Android reference, in catalogue order) and starts the service.
    void LoadIaps(const Links& links);
    // Starts buying the pack at `index` of the Gems or Coins section.
    void BuyInApp(ShopOptionType shopOptionType, int index);
    // Records, credits and writes the save, with the store's transaction id among the credited
    // ones in the same write; false when the id is no catalogue product or the save could not be
    // written (the purchase stays with the service then). A transaction credited before (the
    // store delivers it again after a crash) is only completed.
    bool PurchaseCompleted(const std::string& purchaseId, const std::string& transactionId = {});

    void OnPurchasesInitialized() override;
    void OnPurchasesInitializationFailed(engine::PurchasesInitializationFailure failure,
                                         const std::optional<std::string>& message) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override;
    void OnPurchaseFailed(const engine::Product& product,
                          engine::PurchaseFailureReason reason) override;

  protected:
    void OnAppFocus(bool focused) override;

  private:
    std::optional<Links> links_;

    struct CatalogueProduct {
        ShopOptionType type;
        std::string androidReference;
        std::string iosReference;
        int reward;
    };
    std::vector<CatalogueProduct> Catalogue() const;
    void SaveAndReload();

    bool initialized_ = false;
};

}  // namespace wagtide
