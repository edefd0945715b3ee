#include "game/purchases/DesktopPurchaseService.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/Log.h"
#include "game/purchases/PurchaseConfirmView.h"

namespace wagtide {

// The match is exact, so "Ask" is not "ask". An unknown text returns false and leaves `outcome` as
// it was, which lets a caller keep a default in it.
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

using Json = nlohmann::json;

// The text member `key` of `entry`, or `fallback` (logged when the member is there but is not a
// text).
std::string TextMember(const Json& entry, const char* key, const std::string& fallback,
                       const std::string& where) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    engine::Log::Error(where + ": member \"" + key + "\" must be a text, " + it->type_name() +
                       " found");
    return fallback;
}

bool BoolMember(const Json& entry, const char* key, bool fallback, const std::string& where) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    engine::Log::Error(where + ": member \"" + key + "\" must be true or false, " +
                       it->type_name() + " found; " + (fallback ? "true" : "false") + " is used");
    return fallback;
}

// A JSON text at `pos` (after white space), without escapes; moves `pos` past it.
std::optional<std::string> QuotedAt(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    const std::size_t end = text.find_first_of("\"\\", pos + 1);
    if (end == std::string_view::npos || text[end] != '"') return std::nullopt;
    std::string value(text.substr(pos + 1, end - pos - 1));
    pos = end + 1;
    return value;
}

// The text value of `"key": "..."` at `pos`, or none.
std::optional<std::string> MemberAt(std::string_view text, std::size_t& pos, std::string_view key) {
    auto name = QuotedAt(text, pos);
    if (!name || *name != key) return std::nullopt;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    return QuotedAt(text, pos);
}

// Every complete {"product": "...", "transaction": "..."} entry in a damaged text.
std::vector<std::pair<std::string, std::string>> RecoverEntries(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::size_t at = text.find("\"product\""); at != std::string_view::npos;
         at = text.find("\"product\"", at + 1)) {
        std::size_t pos = at;
        auto product = MemberAt(text, pos, "product");
        if (!product) continue;
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        if (pos >= text.size() || text[pos] != ',') continue;
        ++pos;
        auto transaction = MemberAt(text, pos, "transaction");
        if (transaction && !product->empty() && !transaction->empty())
            found.emplace_back(std::move(*product), std::move(*transaction));
    }
    return found;
}

}  // namespace

std::optional<std::vector<OfferedProduct>> ParseOfferedProducts(std::string_view text,
                                                                const std::string& fileName,
                                                                std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<std::vector<OfferedProduct>> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (auto shape = engine::CheckJsonShape(text)) return fail(*shape);
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object() || !json.contains("products")) return fail("no \"products\" list");
    const Json& offered = json["products"];
    if (!offered.is_array()) return fail("\"products\" is not a list");
    std::vector<OfferedProduct> products;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const Json& entry = offered[i];
        const std::string where = fileName + ": product " + std::to_string(i);
        if (!entry.is_object()) {
            engine::Log::Error(where + " is not an object; left out");
            continue;
        }
        OfferedProduct product;
        product.id = TextMember(entry, "id", std::string(), where);
        if (product.id.empty()) {
            engine::Log::Error(where + " has no text id; left out");
            continue;
        }
        product.available = BoolMember(entry, "available", true, where);
        product.price = TextMember(entry, "price", std::string(), where);
        product.title = TextMember(entry, "title", std::string(), where);
        products.push_back(std::move(product));
    }
    return products;
}

UnconsumedPurchases ParseUnconsumedPurchases(std::string_view text) {
    UnconsumedPurchases read;
    auto damaged = [&](std::string why) {
        read.damaged = true;
        read.problem = std::move(why);
        read.purchases = RecoverEntries(text);
        return read;
    };
    if (auto shape = engine::CheckJsonShape(text)) return damaged(*shape);
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return damaged("not valid JSON");
    if (!json.is_object() || !json.contains("unconsumed") || !json["unconsumed"].is_array())
        return damaged("no \"unconsumed\" list");
    for (const auto& entry : json["unconsumed"]) {
        // A file from before transaction ids held the product ids alone.
        if (entry.is_string()) {
            read.purchases.emplace_back(entry.get<std::string>(), std::string());
        } else if (entry.is_object() && entry.value("product", Json()).is_string() &&
                   entry.value("transaction", Json()).is_string()) {
            read.purchases.emplace_back(entry["product"].get<std::string>(),
                                        entry["transaction"].get<std::string>());
        }
    }
    return read;
}

namespace {

// Gives the listener a product with at least the id when the offered list lacks it, for instance
// for an older paid purchase that the data file no longer names.
engine::Product Unlisted(const std::string& id) {
    engine::Product product;
    product.id = id;
    return product;
}

}  // namespace

DesktopPurchaseService::DesktopPurchaseService(DesktopPurchaseSettings settings)
    : settings_(std::move(settings)) {}

// Defined here because destroying confirm_ needs the full PurchaseConfirmView, which the header
// only declares.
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
    std::string problem = "cannot read it";
    const auto offered =
        text ? ParseOfferedProducts(*text, settings_.productsFile.filename().string(), &problem)
             : std::nullopt;
    if (!offered) {
        engine::Log::Error("purchases: store products " + settings_.productsFile.string() + ": " +
                           problem);
        listener_->OnPurchasesInitializationFailed(
            engine::PurchasesInitializationFailure::NoProductsAvailable,
            std::string("no products"));
        return;
    }
    for (const auto& definition : catalogue) {
        for (const OfferedProduct& entry : *offered) {
            if (entry.id != definition.id) continue;
            products_.push_back({definition.id, definition.type, entry.available, entry.price,
                                 entry.title, std::string()});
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
    // A running purchase is checked first when the reason is chosen: a second request gets
    // ExistingPurchasePending even for an unknown product, and the running purchase goes on.
    if (buying_ || !product || !product->availableToPurchase) {
        engine::PurchaseListener* listener = listener_;
        listener->OnPurchaseFailed(product.value_or(Unlisted(productId)),
                                   buying_ ? engine::PurchaseFailureReason::ExistingPurchasePending
                                           : engine::PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // Set before the outcome is looked at, because Finish does nothing without it.
    buying_ = productId;
    switch (settings_.outcome) {
        case DesktopPurchaseOutcome::Ask:
            confirm_ = std::make_unique<PurchaseConfirmView>(
                product->localizedTitle, product->localizedPriceString, [this] { Confirm(); },
                [this] { Cancel(); });
            return;
        case DesktopPurchaseOutcome::Complete:
        case DesktopPurchaseOutcome::Pending:
            // Pending counts as paid here; Finish tells it from Complete once the purchase is on
            // file.
            Finish(true);
            return;
        case DesktopPurchaseOutcome::Cancel:
        case DesktopPurchaseOutcome::Fail:
            // Both end unpaid. Finish reads the setting again to report Fail as PaymentDeclined
            // and Cancel as UserCancelled.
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
    // An answer with no purchase running ends here, so a second Confirm can't pay for the same
    // purchase again.
    if (!buying_) return;
    // The id is copied and the purchase closed before the listener is called, so a listener that
    // buys again from its callback isn't turned down as already buying.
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
    // The product list carries no transaction ids, so the paid one is put on this copy; the game
    // recognises a redelivery by it.
    product.transactionId = paid.transactionId;
    if (listener_ == nullptr) return;
    // With another answer than Complete the purchase stays on file and comes again at the next
    // Initialize.
    if (listener_->ProcessPurchase(product) == engine::PurchaseProcessingResult::Complete) {
        // Searched by transaction id, not product id, because the same product may be waiting more
        // than once. The search follows the callback, which may itself have changed the list.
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
    // The first random value fills the upper 32 bits and the second the lower: 1 and 2 give
    // "desktop-0000000100000002".
    const std::uint64_t value = (high << 32) ^ device();
    // Sixteen hex digits and the closing zero.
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
    const UnconsumedPurchases read = ParseUnconsumedPurchases(*text);
    for (const auto& [product, transaction] : read.purchases)
        unconsumed_.push_back({product, transaction.empty() ? NewTransactionId() : transaction});
    if (!read.damaged) return;
    // The damaged file is kept as it is, beside the one written next; what could be read of it
    // is delivered, so a purchase paid for is not lost to one bad byte.
    std::error_code ec;
    const std::string stem = settings_.pendingFile.filename().string() + ".corrupt-" +
                             std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path aside = settings_.pendingFile.parent_path() / stem;
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n)
        aside = settings_.pendingFile.parent_path() / (stem + "-" + std::to_string(n));
    std::filesystem::copy_file(settings_.pendingFile, aside, ec);
    engine::Log::Error(
        "purchases: " + settings_.pendingFile.string() + " is damaged (" + read.problem + "), " +
        (ec ? "it could not be kept aside (" + ec.message() + ")"
            : "kept aside as " + aside.filename().string()) +
        "; " + std::to_string(read.purchases.size()) + " purchases recovered from it");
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
