#pragma once

namespace wagtide {

// Localization terms of the store and the wheel of fortune.
namespace StoreTerms {

inline constexpr const char* kEnergySection = "GENERAL/store_subheader1";
inline constexpr const char* kDailyOffersSection = "GENERAL/store_subheader2";
inline constexpr const char* kGemsSection = "GENERAL/store_subheader3";
inline constexpr const char* kCoinsSection = "GENERAL/store_subheader4";
inline constexpr const char* kPiggyBankSection = "STORE/piggy_bank_title";
inline constexpr const char* kPiggyBankClaim = "STORE/piggy_bank_claim";
inline constexpr const char* kPiggyBankNote = "STORE/piggy_bank_note";
inline constexpr const char* kStoreTitle = "STORE/title";
inline constexpr const char* kEnergyTopUpTitle = "STORE/energy_title";
inline constexpr const char* kCurrencyTopUpTitle = "STORE/currency_title";
inline constexpr const char* kWatch = "STORE/watch";
// "+{0} %": how many per cent more a pack gives for the money than the group's smallest.
inline constexpr const char* kPackBonus = "STORE/pack_bonus";
inline constexpr const char* kBestValue = "STORE/best_value";
inline constexpr const char* kWheelTitle = "WHEEL/title";
inline constexpr const char* kWheelSpin = "WHEEL/spin";
inline constexpr const char* kWheelDouble = "WHEEL/double";
inline constexpr const char* kWheelPrize = "WHEEL/prize";
// "You won {0} × {1}!": {0} the amount, {1} the item's name.
inline constexpr const char* kWheelPrizeNamed = "WHEEL/prize_named";

}  // namespace StoreTerms

}  // namespace wagtide
