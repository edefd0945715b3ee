/*
 * Joins a store list set up by the test with the catalogue given to Initialize, and answers
 * purchases from a first-in, first-out queue. A product is visible only once initialisation has
 * completed and both lists hold its id. InitiatePurchase queues an id; ApprovePurchase or
 * FailPurchase takes the oldest one, tells the listener and records the outcome in processed_ or
 * failed_.
 */
#include "engine/services/FakePurchaseService.h"

#include <string>

#include <algorithm>

namespace engine {

void FakePurchaseService::SetStoreProduct(const std::string& id, const std::string& localizedPrice,
                                          bool available) {
    // Removing first keeps one entry per id, so setting a product again replaces its price and
    // availability.
    RemoveStoreProduct(id);
    Product product;
    product.id = id;
    product.localizedPriceString = localizedPrice;
    product.availableToPurchase = available;
    store_.push_back(product);
}

void FakePurchaseService::RemoveStoreProduct(const std::string& id) {
    store_.erase(
        std::remove_if(store_.begin(), store_.end(), [&](const Product& p) { return p.id == id; }),
        store_.end());
}

void FakePurchaseService::Initialize(const std::vector<ProductDefinition>& catalogue,
                                     PurchaseListener* listener) {
    ++initializeCount_;
    catalogue_ = catalogue;
    listener_ = listener;
    initPending_ = true;
    if (autoRespond_) CompleteInitialization();
}

std::vector<Product> FakePurchaseService::Products() const {
    std::vector<Product> products;
    if (!initialized_) return products;
    for (const auto& definition : catalogue_) {
        // The result follows the catalogue's order and leaves out ids the store does not offer.
        if (auto product = FindProduct(definition.id)) products.push_back(*product);
    }
    return products;
}

std::optional<Product> FakePurchaseService::FindProduct(std::string_view id) const {
    if (!initialized_) return std::nullopt;
    auto inCatalogue = std::find_if(catalogue_.begin(), catalogue_.end(),
                                    [&](const ProductDefinition& d) { return d.id == id; });
    auto inStore =
        std::find_if(store_.begin(), store_.end(), [&](const Product& p) { return p.id == id; });
    if (inCatalogue == catalogue_.end() || inStore == store_.end()) return std::nullopt;
    Product product = *inStore;
    // The type comes from the catalogue, since SetStoreProduct leaves the store entry at the
    // default Consumable.
    product.type = inCatalogue->type;
    return product;
}

Product FakePurchaseService::Describe(const std::string& id) const {
    if (auto product = FindProduct(id)) return *product;
    // An id that FindProduct cannot resolve still gives a product with its id, unavailable and
    // without a price, so the listener can tell which purchase is meant.
    Product unknown;
    unknown.id = id;
    return unknown;
}

void FakePurchaseService::InitiatePurchase(const std::string& productId) {
    // started_ keeps every request for later inspection, while pending_ shrinks as purchases are
    // answered.
    started_.push_back(productId);
    pending_.push_back(productId);
    if (autoRespond_) ApprovePurchase();
}

bool FakePurchaseService::CompleteInitialization() {
    if (!initPending_) return false;
    initPending_ = false;
    initialized_ = true;
    if (listener_ != nullptr) listener_->OnPurchasesInitialized();
    return true;
}

bool FakePurchaseService::FailInitialization(PurchasesInitializationFailure failure,
                                             const std::optional<std::string>& message) {
    if (!initPending_) return false;
    initPending_ = false;
    if (listener_ != nullptr) listener_->OnPurchasesInitializationFailed(failure, message);
    return true;
}

bool FakePurchaseService::ApprovePurchase() {
    if (pending_.empty()) return false;
    // Copied out, because erasing the front element would leave a reference to it dangling.
    std::string id = pending_.front();
    pending_.erase(pending_.begin());
    // The counter is raised first, so the first approval is "fake-1" and the second "fake-2".
    lastTransaction_ = "fake-" + std::to_string(++transactions_);
    return DeliverAgain(id, lastTransaction_);
}

bool FakePurchaseService::DeliverAgain(const std::string& productId,
                                       const std::string& transactionId) {
    // Neither the queue nor the transaction counter is touched here, so a repeat can carry an id
    // already delivered, and each delivery adds its own entry to processed_.
    Product product = Describe(productId);
    product.transactionId = transactionId;
    // This answer is recorded when no listener is set.
    auto result = PurchaseProcessingResult::Complete;
    if (listener_ != nullptr) result = listener_->ProcessPurchase(product);
    processed_.emplace_back(productId, result);
    return true;
}

bool FakePurchaseService::FailPurchase(PurchaseFailureReason reason) {
    if (pending_.empty()) return false;
    std::string id = pending_.front();
    pending_.erase(pending_.begin());
    // Recorded before the callback, so the listener already finds the failure in Failed().
    failed_.emplace_back(id, reason);
    if (listener_ != nullptr) listener_->OnPurchaseFailed(Describe(id), reason);
    return true;
}

}  // namespace engine
