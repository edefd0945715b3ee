#include "game/purchases/DesktopPurchaseService.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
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
                                 entry.value("title", std::string()), std::string()});
            break;
        }
    }
    initialized_ = true;
    listener_->OnPurchasesInitialized();
    // What was paid for and not consumed comes again, as a phone's store delivers it.
    // (Written first: an old file's entries keep the transaction ids they get now.)
    ReadUnconsumed();
    WriteUnconsumed();
    const std::vector<Paid> waiting = unconsumed_;
    for (const Paid& paid : waiting) Deliver(paid);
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
    const Paid paid{id, NewTransactionId()};
    // On file before the game hears of it: a crash while the game credits it delivers it again,
    // with the same transaction id.
    unconsumed_.push_back(paid);
    WriteUnconsumed();
    if (settings_.outcome == DesktopPurchaseOutcome::Pending) {
        // Paid, but the store confirms it later: the game sees it at its next start.
        engine::Log::Info("purchases: " + id + " is pending with the store");
        return;
    }
    Deliver(paid);
}

void DesktopPurchaseService::Deliver(const Paid& paid) {
    engine::Product product = FindProduct(paid.productId).value_or(Unlisted(paid.productId));
    product.transactionId = paid.transactionId;
    if (listener_ == nullptr) return;
    if (listener_->ProcessPurchase(product) == engine::PurchaseProcessingResult::Complete) {
        auto it = std::find_if(unconsumed_.begin(), unconsumed_.end(), [&](const Paid& p) {
            return p.transactionId == paid.transactionId;
        });
        if (it != unconsumed_.end()) unconsumed_.erase(it);
        WriteUnconsumed();
    }
}

std::vector<std::string> DesktopPurchaseService::Unconsumed() const {
    std::vector<std::string> ids;
    for (const Paid& paid : unconsumed_) ids.push_back(paid.productId);
    return ids;
}

// Unique across runs and data folders, as a store's order ids are.
std::string DesktopPurchaseService::NewTransactionId() {
    std::random_device device;
    const std::uint64_t high = device();
    const std::uint64_t value = (high << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return std::string("desktop-") + text;
}

void DesktopPurchaseService::ReadUnconsumed() {
    unconsumed_.clear();
    fileText_.reset();
    fileKnown_ = true;
    if (settings_.pendingFile.empty()) return;
    const auto text = engine::Files::ReadText(settings_.pendingFile);
    if (!text) return;
    fileText_ = *text;
    try {
        if (auto problem = engine::CheckJsonShape(*text)) throw std::runtime_error(*problem);
        const auto json = nlohmann::json::parse(*text);
        for (const auto& entry : json.at("unconsumed")) {
            // A file from before transaction ids held the product ids alone.
            if (entry.is_string()) {
                unconsumed_.push_back({entry.get<std::string>(), NewTransactionId()});
            } else if (entry.is_object() && entry.value("product", nlohmann::json()).is_string() &&
                       entry.value("transaction", nlohmann::json()).is_string()) {
                unconsumed_.push_back(
                    {entry["product"].get<std::string>(), entry["transaction"].get<std::string>()});
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error("purchases: unreadable " + settings_.pendingFile.string() + ": " +
                           e.what());
    }
}

bool DesktopPurchaseService::WriteUnconsumed() const {
    if (settings_.pendingFile.empty()) return true;
    nlohmann::json entries = nlohmann::json::array();
    for (const Paid& paid : unconsumed_)
        entries.push_back({{"product", paid.productId}, {"transaction", paid.transactionId}});
    nlohmann::json json{{"unconsumed", entries}};
    std::string text = json.dump();
    // The same list as on disk (or no file and nothing waiting): it is already kept.
    if (fileKnown_ && (fileText_ ? *fileText_ == text : unconsumed_.empty())) return true;
    engine::Files::EnsureDirectory(settings_.pendingFile.parent_path());
    if (!engine::Files::WriteTextAtomically(settings_.pendingFile, text)) {
        engine::Log::Error("purchases: cannot write " + settings_.pendingFile.string());
        fileKnown_ = false;
        return false;
    }
    fileText_ = std::move(text);
    return true;
}

}  // namespace wagtide
