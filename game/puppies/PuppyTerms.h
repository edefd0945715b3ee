#pragma once

namespace wagtide {

// Localization terms of the puppy screens and the puppy beside the board.
namespace PuppyTerms {
inline constexpr const char* kHeart = "PUPPIES/quest_heart";
inline constexpr const char* kMind = "PUPPIES/quest_mind";
inline constexpr const char* kBody = "PUPPIES/quest_body";
inline constexpr const char* kComplete = "PUPPIES/quest_complete";
inline constexpr const char* kReset = "PUPPIES/quest_reset";
inline constexpr const char* kPanelWants = "PUPPIES/panel_wants";
inline constexpr const char* kPanelReady = "PUPPIES/panel_ready";
inline constexpr const char* kPanelIdle = "PUPPIES/panel_idle";
inline constexpr const char* kPuppyName = "GENERAL/puppy_panel_name";
inline constexpr const char* kPuppyHint = "GENERAL/puppy_panel_hint";
}  // namespace PuppyTerms

// Names of the puppy objects the scripted driver and tests find by name.
namespace PuppyNames {
inline constexpr const char* kPuppyScreen = "PuppyScreen";
inline constexpr const char* kPuppyScreenClose = "PuppyScreenCloseButton";
inline constexpr const char* kBoardPuppy = "BoardPuppy";
// The puppy's card beside the board and its name tag.
inline constexpr const char* kPuppyPanel = "PuppyPanel";
inline constexpr const char* kPuppyNameTag = "PuppyNameTag";
inline constexpr const char* kHeartCompleteButton = "HeartCompleteButton";
inline constexpr const char* kMindCompleteButton = "MindCompleteButton";
inline constexpr const char* kBodyCompleteButton = "BodyCompleteButton";
inline constexpr const char* kHeartResetButton = "HeartResetButton";
inline constexpr const char* kMindResetButton = "MindResetButton";
inline constexpr const char* kBodyResetButton = "BodyResetButton";
// Slot k of a quest type's holder is "<Type>Slot_<k>" ("HeartSlot_0"), its info button
// "<Type>SlotInfo_<k>".
}  // namespace PuppyNames

}  // namespace wagtide
