#pragma once

namespace wagtide {

// Names of the top bar's and the experience pop-up's objects that the scripted driver and tests
// find by name. They are part of the driver's interface: keep them stable.
namespace TopBarNames {

inline constexpr const char* kGemsCounter = "GemsCounter";
inline constexpr const char* kCoinsCounter = "CoinsCounter";
inline constexpr const char* kEnergyCounter = "EnergyCounter";
inline constexpr const char* kEnergyCountdown = "EnergyCountdown";
inline constexpr const char* kLevelBadge = "LevelBadge";
// The level's number on the badge's star.
inline constexpr const char* kLevelNumber = "LevelNumber";

// Experience pop-up.
inline constexpr const char* kExperiencePanel = "ExperiencePanel";
inline constexpr const char* kClaimLevelButton = "ClaimLevelButton";
inline constexpr const char* kExperiencePanelCloseButton = "ExperiencePanelCloseButton";
inline constexpr const char* kLevelUpReward = "LevelUpReward";
inline constexpr const char* kExperienceValue = "ExperienceValue";

}  // namespace TopBarNames

// Localization terms of the experience pop-up.
namespace ProgressionTerms {
inline constexpr const char* kExperiencePanelTitle = "GENERAL/experience_panel_title";
inline constexpr const char* kClaim = "GENERAL/claim";
inline constexpr const char* kLevelUpReward = "GENERAL/level_up_reward";
}  // namespace ProgressionTerms

}  // namespace wagtide
