#pragma once

#include <filesystem>
#include <string>

namespace wagtide {

// What the desktop build's purchase service does with a purchase once the player confirmed it:
// complete it, or end it the ways a phone's store can (cancelled, declined, pending until the
// next start). "ask" lets the player choose in the confirm dialog (buy or cancel).
enum class DesktopPurchaseOutcome { Ask, Complete, Cancel, Fail, Pending };

struct DesktopPurchaseSettings {
    // The store's products: {"products": [{"id": "...", "price": "0,99 €"}]}.
    std::filesystem::path productsFile;
    // Purchases paid for but not yet consumed by the game, kept across runs.
    std::filesystem::path pendingFile;
    DesktopPurchaseOutcome outcome = DesktopPurchaseOutcome::Ask;
    bool available = true;  // false: the store never comes up
};

// "ask", "complete", "cancel", "fail", "pending"; nullopt for anything else.
bool ParseDesktopPurchaseOutcome(const std::string& text, DesktopPurchaseOutcome& outcome);

}  // namespace wagtide
