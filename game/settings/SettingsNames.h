/*
 * Keeps one spelling of each object name for the code that builds the screen and the code that
 * searches it. A changed string breaks whoever looks up the old text, with no compile error.
 */
#pragma once

namespace wagtide {

// Names of the settings screen's objects that the scripted driver and tests find by name.
namespace SettingsNames {

inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kSettingsPanel = "SettingsPanel";
inline constexpr const char* kSettingsCloseButton = "SettingsCloseButton";
inline constexpr const char* kMusicSlider = "MusicSlider";
inline constexpr const char* kSfxSlider = "SfxSlider";
inline constexpr const char* kLanguageDropdown = "LanguageDropdown";
inline constexpr const char* kFeedbackInput = "FeedbackInput";
inline constexpr const char* kFeedbackSendButton = "FeedbackSendButton";
// The three feedback notices are built inactive together with the screen, so finding one by name
// does not mean it is showing.
inline constexpr const char* kFeedbackSent = "FeedbackSent";
inline constexpr const char* kFeedbackFailed = "FeedbackFailed";
inline constexpr const char* kFeedbackSending = "FeedbackSending";
inline constexpr const char* kPlayerId = "PlayerId";
inline constexpr const char* kTermsOfUseLink = "TermsOfUseLink";
inline constexpr const char* kPrivacyPolicyLink = "PrivacyPolicyLink";

}  // namespace SettingsNames

}  // namespace wagtide
