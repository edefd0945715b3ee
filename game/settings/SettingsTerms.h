/*
 * Names the translation keys for the settings screen's texts. They are looked up at run time, so a
 * key has to match the localization data character for character, and the compiler cannot notice a
 * mismatch.
 */
#pragma once

namespace wagtide {

// Localization terms of the settings screen.
namespace SettingsTerms {

inline constexpr const char* kTitle = "SETTINGS/title";
inline constexpr const char* kSound = "SETTINGS/sound";
inline constexpr const char* kMusic = "SETTINGS/music";
inline constexpr const char* kEffects = "SETTINGS/effects";
inline constexpr const char* kLanguage = "SETTINGS/language";
inline constexpr const char* kFeedbackTitle = "SETTINGS/feedback_title";
inline constexpr const char* kFeedbackPlaceholder = "SETTINGS/feedback_placeholder";
inline constexpr const char* kFeedbackSend = "SETTINGS/feedback_send";
inline constexpr const char* kFeedbackSending = "SETTINGS/feedback_sending";
inline constexpr const char* kFeedbackThanks = "SETTINGS/feedback_thanks";
inline constexpr const char* kFeedbackFailed = "SETTINGS/feedback_failed";
// This text takes an argument: PlayerIdText passes in the recovery id, so its translation needs a
// place for that value.
inline constexpr const char* kPlayerId = "SETTINGS/player_id";
inline constexpr const char* kTermsOfUse = "SETTINGS/terms_of_use";
inline constexpr const char* kPrivacyPolicy = "SETTINGS/privacy_policy";

}  // namespace SettingsTerms

}  // namespace wagtide
