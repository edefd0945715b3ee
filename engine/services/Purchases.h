#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In-app purchases, as a store service offers them: initialise with a product catalogue, then
// buy products by id. Results arrive later as callbacks on the main thread.

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store knows it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString;  // "0,99 €"
    std::string localizedTitle;        // "A pouch of gems", as the store names it
    // The store's id of one purchase, in ProcessPurchase (the same each time the store delivers
    // that purchase again); empty in the product list and when the store gives none.
    std::string transactionId;
};

enum class PurchasesInitializationFailure {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown
};
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// What the listener answers for a purchase: done (a consumable is consumed), or still pending.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view FailureName(PurchasesInitializationFailure failure);
std::string_view FailureName(PurchaseFailureReason reason);

class PurchaseListener {
  public:
    virtual ~PurchaseListener() = default;
    virtual void OnPurchasesInitialized() {}
    // The message is empty when the store gave none.
    virtual void OnPurchasesInitializationFailed(PurchasesInitializationFailure /*failure*/,
                                                 const std::optional<std::string>& /*message*/) {}
    virtual PurchaseProcessingResult ProcessPurchase(const Product& /*product*/) {
        return PurchaseProcessingResult::Complete;
    }
    virtual void OnPurchaseFailed(const Product& /*product*/, PurchaseFailureReason /*reason*/) {}
};

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;
    // Registers the catalogue; the listener hears whether the store came up.
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue,
                            PurchaseListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The store's products (known after initialisation), and one by id.
    virtual std::vector<Product> Products() const = 0;
    virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
    // Starts buying a product; the listener hears ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace engine
