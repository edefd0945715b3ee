#pragma once

namespace wagtide {

// Localization terms of the main scene's own captions.
namespace MainSceneTerms {

inline constexpr const char* kUndo = "GENERAL/undo";
inline constexpr const char* kInventory = "GENERAL/inventory";
inline constexpr const char* kPuppyName = "GENERAL/puppy_panel_name";
inline constexpr const char* kPuppyHint = "GENERAL/puppy_panel_hint";
inline constexpr const char* kExperiencePanelTitle = "GENERAL/experience_panel_title";
inline constexpr const char* kClaim = "GENERAL/claim";
inline constexpr const char* kLevelUpReward = "GENERAL/level_up_reward";

}  // namespace MainSceneTerms

}  // namespace wagtide
