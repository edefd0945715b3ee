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
inline constexpr const char* kMessageTitle = "STORE/message_title";
inline constexpr const char* kEnergyTopUpTitle = "STORE/energy_title";
inline constexpr const char* kCurrencyTopUpTitle = "STORE/currency_title";
inline constexpr const char* kWatch = "STORE/watch";
inline constexpr const char* kStoreNotAvailable = "STORE/not_available";
inline constexpr const char* kStoreClosed = "STORE/store_closed";
inline constexpr const char* kNoAdLoaded = "GENERAL/no_ad_loaded";
inline constexpr const char* kDailyOffersRefresh = "STORE/offers_refresh";
inline constexpr const char* kWheelTitle = "WHEEL/title";
inline constexpr const char* kWheelSpin = "WHEEL/spin";
inline constexpr const char* kWheelClaim = "WHEEL/claim";
inline constexpr const char* kWheelDouble = "WHEEL/double";
inline constexpr const char* kWheelPrize = "WHEEL/prize";

}  // namespace StoreTerms

}  // namespace wagtide
