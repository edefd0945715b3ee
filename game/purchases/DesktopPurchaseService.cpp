#include "game/purchases/DesktopPurchaseService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonShape.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/purchases/PurchaseConfirmView.h"

namespace wagtide {

bool ParseDesktopPurchaseOutcome(const std::string& text, DesktopPurchaseOutcome& outcome) {
    static const std::pair<const char*, DesktopPurchaseOutcome> kNames[] = {
        {"ask", DesktopPurchaseOutcome::Ask},
        {"complete", DesktopPurchaseOutcome::Complete},
        {"cancel", DesktopPurchaseOutcome::Cancel},
        {"fail", DesktopPurchaseOutcome::Fail},
        {"pending", DesktopPurchaseOutcome::Pending}};
    for (const auto& [name, value] : kNames) {
        if (text == name) {
            outcome = value;
            return true;
        }
    }
    return false;
}

namespace {

engine::Product Unlisted(const std::string& id) {
    engine::Product product;
    product.id = id;
    return product;
}

}  // namespace

DesktopPurchaseService::DesktopPurchaseService(DesktopPurchaseSettings settings)
    : settings_(std::move(settings)) {}

DesktopPurchaseService::~DesktopPurchaseService() = default;

void DesktopPurchaseService::Initialize(const std::vector<engine::ProductDefinition>& catalogue,
                                        engine::PurchaseListener* listener) {
    listener_ = listener;
    initialized_ = false;
    products_.clear();
    confirm_.reset();
    buying_.reset();
    if (listener_ == nullptr) return;
    if (!settings_.available) {
        listener_->OnPurchasesInitializationFailed(
            engine::PurchasesInitializationFailure::PurchasingUnavailable,
            std::string("the store is switched off"));
        return;
    }
    const auto text = engine::Files::ReadText(settings_.productsFile);
    nlohmann::json offered;
    try {
        if (!text) throw std::runtime_error("cannot read it");
        offered = nlohmann::json::parse(*text).at("products");
        if (!offered.is_array()) throw std::runtime_error("\"products\" is not a list");
    } catch (const std::exception& e) {
        engine::Log::Error("purchases: store products " + settings_.productsFile.string() + ": " +
                           e.what());
        listener_->OnPurchasesInitializationFailed(
            engine::PurchasesInitializationFailure::NoProductsAvailable,
            std::string("no products"));
        return;
    }
    for (const auto& definition : catalogue) {
        for (const auto& entry : offered) {
            if (!entry.is_object() || entry.value("id", std::string()) != definition.id) continue;
            products_.push_back({definition.id, definition.type, entry.value("available", true),
                                 entry.value("price", std::string()),
                                 entry.value("title", std::string())});
            break;
        }
    }
    initialized_ = true;
    listener_->OnPurchasesInitialized();
    // What was paid for and not consumed comes again, as a phone's store delivers it.
    ReadUnconsumed();
    const auto waiting = unconsumed_;
    unconsumed_.clear();
    WriteUnconsumed();
    for (const auto& id : waiting) Deliver(id);
}

std::optional<engine::Product> DesktopPurchaseService::FindProduct(std::string_view id) const {
    for (const auto& product : products_) {
        if (product.id == id) return product;
    }
    return std::nullopt;
}

void DesktopPurchaseService::InitiatePurchase(const std::string& productId) {
    if (!initialized_ || listener_ == nullptr) return;
    auto product = FindProduct(productId);
    if (buying_ || !product || !product->availableToPurchase) {
        engine::PurchaseListener* listener = listener_;
        listener->OnPurchaseFailed(product.value_or(Unlisted(productId)),
                                   buying_ ? engine::PurchaseFailureReason::ExistingPurchasePending
                                           : engine::PurchaseFailureReason::ProductUnavailable);
        return;
    }
    buying_ = productId;
    switch (settings_.outcome) {
        case DesktopPurchaseOutcome::Ask:
            confirm_ = std::make_unique<PurchaseConfirmView>(
                product->localizedTitle, product->localizedPriceString, [this] { Confirm(); },
                [this] { Cancel(); });
            return;
        case DesktopPurchaseOutcome::Complete:
        case DesktopPurchaseOutcome::Pending:
            Finish(true);
            return;
        case DesktopPurchaseOutcome::Cancel:
        case DesktopPurchaseOutcome::Fail:
            Finish(false);
            return;
    }
}

void DesktopPurchaseService::Confirm() {
    Finish(true);
}

void DesktopPurchaseService::Cancel() {
    Finish(false);
}

void DesktopPurchaseService::Finish(bool confirmed) {
    if (!buying_) return;
    const std::string id = *buying_;
    buying_.reset();
    confirm_.reset();
    if (!confirmed || settings_.outcome == DesktopPurchaseOutcome::Fail) {
        const auto reason = settings_.outcome == DesktopPurchaseOutcome::Fail
                                ? engine::PurchaseFailureReason::PaymentDeclined
                                : engine::PurchaseFailureReason::UserCancelled;
        if (listener_) listener_->OnPurchaseFailed(FindProduct(id).value_or(Unlisted(id)), reason);
        return;
    }
    if (settings_.outcome == DesktopPurchaseOutcome::Pending) {
        // Paid, but the store confirms it later: the game sees it at its next start.
        unconsumed_.push_back(id);
        WriteUnconsumed();
        engine::Log::Info("purchases: " + id + " is pending with the store");
        return;
    }
    Deliver(id);
}

void DesktopPurchaseService::Deliver(const std::string& productId) {
    // On file before the game hears of it: a crash while the game credits it delivers it again.
    unconsumed_.push_back(productId);
    WriteUnconsumed();
    const auto product = FindProduct(productId).value_or(Unlisted(productId));
    if (listener_ == nullptr) return;
    if (listener_->ProcessPurchase(product) == engine::PurchaseProcessingResult::Complete) {
        auto it = std::find(unconsumed_.begin(), unconsumed_.end(), productId);
        if (it != unconsumed_.end()) unconsumed_.erase(it);
        WriteUnconsumed();
    }
}

void DesktopPurchaseService::ReadUnconsumed() {
    unconsumed_.clear();
    if (settings_.pendingFile.empty()) return;
    const auto text = engine::Files::ReadText(settings_.pendingFile);
    if (!text) return;
    try {
        if (auto problem = engine::CheckJsonShape(*text)) throw std::runtime_error(*problem);
        const auto json = nlohmann::json::parse(*text);
        for (const auto& id : json.at("unconsumed")) {
            if (id.is_string()) unconsumed_.push_back(id.get<std::string>());
        }
    } catch (const std::exception& e) {
        engine::Log::Error("purchases: unreadable " + settings_.pendingFile.string() + ": " +
                           e.what());
    }
}

bool DesktopPurchaseService::WriteUnconsumed() const {
    if (settings_.pendingFile.empty()) return true;
    nlohmann::json json{{"unconsumed", unconsumed_}};
    engine::Files::EnsureDirectory(settings_.pendingFile.parent_path());
    if (!engine::Files::WriteTextAtomically(settings_.pendingFile, json.dump())) {
        engine::Log::Error("purchases: cannot write " + settings_.pendingFile.string());
        return false;
    }
    return true;
}

}  // namespace wagtide
