#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Purchases.h"
#include "game/purchases/DesktopPurchaseSettings.h"

namespace wagtide {

class PurchaseConfirmView;

// One product of the store's products file.
struct OfferedProduct {
    std::string id;
    bool available = true;
    std::string price;
    std::string title;
};

// The products of a products file's text ({"products": [...]}). A member of the wrong type is
// logged and takes its default; an entry without a text id is logged and left out. Empty, with
// the reason in `problem`, when the text holds no list of products.
std::optional<std::vector<OfferedProduct>> ParseOfferedProducts(std::string_view text,
                                                                const std::string& fileName,
                                                                std::string* problem);

// What a file of purchases not yet consumed holds: (product id, transaction id) pairs, an empty
// transaction id for an entry of the old form (product id alone). A damaged text (`damaged`) is
// read as far as it goes: every complete entry found in it is recovered.
struct UnconsumedPurchases {
    std::vector<std::pair<std::string, std::string>> purchases;
    bool damaged = false;
    std::string problem;
};
UnconsumedPurchases ParseUnconsumedPurchases(std::string_view text);

// The desktop build's store. Its products and prices come from a data file; a purchase asks the
// player to confirm the price, then completes, is cancelled, declined or left pending as the
// settings say. A purchase the game has not yet consumed is kept in a file and delivered again
// at the next start, as a phone's store does, so nothing paid for is lost to a crash.
class DesktopPurchaseService final : public engine::PurchaseService {
  public:
    explicit DesktopPurchaseService(DesktopPurchaseSettings settings);
    ~DesktopPurchaseService() override;

    void Initialize(const std::vector<engine::ProductDefinition>& catalogue,
                    engine::PurchaseListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<engine::Product> Products() const override { return products_; }
    std::optional<engine::Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& productId) override;

    // The player's answer in the confirm dialog (also the tests' way in).
    void Confirm();
    void Cancel();
    bool Confirming() const { return confirm_ != nullptr; }
    // Product ids paid for and not yet consumed.
    std::vector<std::string> Unconsumed() const;

  private:
    // A purchase paid for, with the id the store gave it; a delivery again keeps the id.
    struct Paid {
        std::string productId;
        std::string transactionId;
    };
    static std::string NewTransactionId();
    void Finish(bool confirmed);
    void Deliver(const Paid& paid);
    void ReadUnconsumed();
    bool WriteUnconsumed() const;

    DesktopPurchaseSettings settings_;
    engine::PurchaseListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<engine::Product> products_;
    std::vector<Paid> unconsumed_;
    // The file's text as last read or written: a list that has not changed is not written again.
    // (Unknown after a failed write: the next one is made whatever it holds.)
    mutable std::optional<std::string> fileText_;
    mutable bool fileKnown_ = false;
    std::optional<std::string> buying_;
    std::unique_ptr<PurchaseConfirmView> confirm_;
};

}  // namespace wagtide
