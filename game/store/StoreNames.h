#pragma once

#include <string>

namespace wagtide {

// Names of the store's and the wheel's objects that the scripted driver and tests find by name.
namespace StoreNames {

inline constexpr const char* kStoreBadge = "StoreBadge";
inline constexpr const char* kGemsPlusButton = "GemsPlusButton";
inline constexpr const char* kCoinsPlusButton = "CoinsPlusButton";
inline constexpr const char* kEnergyPlusButton = "EnergyPlusButton";
inline constexpr const char* kMainStore = "StorePopUp";
inline constexpr const char* kEnergyTopUp = "EnergyTopUpPopUp";
inline constexpr const char* kCurrencyTopUp = "CurrencyTopUpPopUp";
inline constexpr const char* kStoreCloseButton = "StoreCloseButton";
inline constexpr const char* kEnergyTopUpCloseButton = "EnergyTopUpCloseButton";
inline constexpr const char* kCurrencyTopUpCloseButton = "CurrencyTopUpCloseButton";
inline constexpr const char* kBuyEnergyButton = "BuyEnergyButton";
inline constexpr const char* kWatchEnergyAdButton = "WatchEnergyAdButton";
inline constexpr const char* kClaimPiggyBankButton = "ClaimPiggyBankButton";
inline constexpr const char* kMessagePopUp = "StoreMessagePopUp";
inline constexpr const char* kMessageOkButton = "StoreMessageOkButton";
inline constexpr const char* kWheel = "WheelOfFortune";
inline constexpr const char* kSpinButton = "SpinWheelButton";
inline constexpr const char* kDoubleRewardButton = "DoubleWheelRewardButton";
inline constexpr const char* kWheelCloseButton = "WheelCloseButton";
inline constexpr const char* kWheelPrize = "WheelPrize";
inline constexpr const char* kPackBonusTag = "PackBonusTag";
// On each piece of the wheel: its prize's name and amount.
inline constexpr const char* kWheelPieceName = "PrizeName";
inline constexpr const char* kWheelPieceAmount = "PrizeAmount";
inline constexpr const char* kBestValueTag = "BestValueTag";

// Daily offer k's buy button is "DailyOfferButton_<k>"; pack k's "GemPackButton_<k>" and
// "CoinPackButton_<k>".
inline std::string DailyOfferButton(int k) {
    // The index is appended in plain decimal without padding: k = 2 gives "DailyOfferButton_2".
    return "DailyOfferButton_" + std::to_string(k);
}
// The kind is only the stem before "Pack", so ("Gem", 0) gives "GemPackButton_0". It must not be
// null, because a std::string is built from it.
inline std::string PackButton(const char* kind, int k) {
    return std::string(kind) + "PackButton_" + std::to_string(k);
}

}  // namespace StoreNames

}  // namespace wagtide
