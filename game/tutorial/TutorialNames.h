#pragma once

namespace wagtide {

// Names of the tutorial's objects that the scripted driver and tests find by name.
namespace TutorialNames {

inline constexpr const char* kManager = "TutorialManager";
inline constexpr const char* kCanvas = "TutorialCanvas";
inline constexpr const char* kCardCanvas = "TutorialCardCanvas";
inline constexpr const char* kVeilCanvas = "TutorialVeilCanvas";
inline constexpr const char* kCursor = "TutorialCursor";
inline constexpr const char* kCenter = "TutorialCenter";
inline constexpr const char* kInstructionPanel = "TutorialInstructionPanel";
inline constexpr const char* kInstructionText = "TutorialInstructionText";
inline constexpr const char* kClouds = "TutorialClouds";
inline constexpr const char* kBlockScreen = "TutorialBlockScreen";

}  // namespace TutorialNames

}  // namespace wagtide
