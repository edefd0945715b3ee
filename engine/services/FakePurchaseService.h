#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Purchases.h"

namespace engine {

// An in-app purchase service for tests and the headless game. The test sets up what the store
// offers (SetStoreProduct), and answers initialisation and purchases when it chooses; every call
// and every answer of the listener is recorded. With auto-respond on, initialisation and
// purchases succeed at once inside the call.
class FakePurchaseService final : public PurchaseService {
  public:
    // What the store offers for a product id (only catalogue products become Products()).
    void SetStoreProduct(const std::string& id, const std::string& localizedPrice,
                         bool available = true);
    void RemoveStoreProduct(const std::string& id);

    void Initialize(const std::vector<ProductDefinition>& catalogue,
                    PurchaseListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override;
    std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& productId) override;

    bool CompleteInitialization();
    bool FailInitialization(PurchasesInitializationFailure failure,
                            const std::optional<std::string>& message = std::nullopt);
    // Approves the oldest pending purchase: the listener's ProcessPurchase runs.
    bool ApprovePurchase();
    bool FailPurchase(PurchaseFailureReason reason);
    // Delivers an approved purchase once more, as a store does when it never heard "complete".
    bool DeliverAgain(const std::string& productId, const std::string& transactionId);
    void SetAutoRespond(bool on) { autoRespond_ = on; }

    const std::vector<ProductDefinition>& Catalogue() const { return catalogue_; }
    int InitializeCount() const { return initializeCount_; }
    const std::vector<std::string>& PurchasesStarted() const { return started_; }
    const std::vector<std::string>& PendingPurchases() const { return pending_; }
    // The transaction id the last approved purchase was delivered with.
    const std::string& LastTransaction() const { return lastTransaction_; }
    // Product ids the listener processed, with its answer.
    const std::vector<std::pair<std::string, PurchaseProcessingResult>>& Processed() const {
        return processed_;
    }
    const std::vector<std::pair<std::string, PurchaseFailureReason>>& Failed() const {
        return failed_;
    }

  private:
    Product Describe(const std::string& id) const;

    std::vector<Product> store_;
    std::vector<ProductDefinition> catalogue_;
    PurchaseListener* listener_ = nullptr;
    bool initPending_ = false;
    bool initialized_ = false;
    bool autoRespond_ = false;
    int initializeCount_ = 0;
    std::vector<std::string> started_;
    std::vector<std::string> pending_;
    int transactions_ = 0;
    std::string lastTransaction_;
    std::vector<std::pair<std::string, PurchaseProcessingResult>> processed_;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed_;
};

}  // namespace engine
