/*
 * Holds the keys under which the general pop-up's texts are looked up in the localization data.
 * They are not display text: the pop-up code passes them through the localizer or sets them as the
 * term of a localized label.
 */
#pragma once

namespace wagtide {

// Localization terms of the general pop-up.
namespace PopUpTerms {

// Texts other parts of the game name directly.
inline constexpr const char* kNotEnoughHeartPoints = "GENERAL/not_enough_heart_points";
inline constexpr const char* kNotEnoughBodyPoints = "GENERAL/not_enough_body_points";
inline constexpr const char* kNotEnoughMindPoints = "GENERAL/not_enough_mind_points";
// The key differs from the constant's name. The constant can be renamed freely, but the string
// must match the localization data.
inline constexpr const char* kBoardFull = "GENERAL/mergescreen_full";
inline constexpr const char* kNoAdLoaded = "GENERAL/no_ad_loaded";
inline constexpr const char* kNotEnoughEnergy = "GENERAL/not_enough_energy";
inline constexpr const char* kNotEnoughCoins = "GENERAL/not_enough_coins";
inline constexpr const char* kNotEnoughGems = "GENERAL/not_enough_gems";
inline constexpr const char* kComingSoon = "GENERAL/coming_soon";

// Titles on the pop-up's ribbon, and its button.
inline constexpr const char* kTitleDefault = "GENERAL/popup_title";
inline constexpr const char* kTitleEnergy = "GENERAL/popup_title_energy";
// Shared by the coins and gems messages, so a change shows on both.
inline constexpr const char* kTitleCurrency = "GENERAL/popup_title_currency";
// Shared by the heart, body and mind messages.
inline constexpr const char* kTitlePoints = "GENERAL/popup_title_points";
inline constexpr const char* kTitleBoardFull = "GENERAL/popup_title_board_full";
inline constexpr const char* kTitleComingSoon = "GENERAL/popup_title_coming_soon";
inline constexpr const char* kTitleNoAd = "GENERAL/popup_title_no_ad";
// Set once as the button label's term when the window is built, not translated for each message.
inline constexpr const char* kOk = "GENERAL/popup_ok";

}  // namespace PopUpTerms

}  // namespace wagtide
