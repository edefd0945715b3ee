/*
 * Maps both failure enums to their enumerator names; the returned views point at string literals
 * and stay valid for the whole run.
 */
#include "engine/services/Purchases.h"

namespace engine {

std::string_view FailureName(PurchasesInitializationFailure failure) {
    switch (failure) {
        case PurchasesInitializationFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchasesInitializationFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case PurchasesInitializationFailure::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enum, such as a cast integer. The switch has no default,
    // so a compiler that warns about unhandled enumerators can point out a newly added one.
    return "PurchasingUnavailable";
}

std::string_view FailureName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // A value outside the enum reads the same as Unknown itself.
    return "Unknown";
}

}  // namespace engine
