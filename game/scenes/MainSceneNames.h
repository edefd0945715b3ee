#pragma once

#include <string>

namespace wagtide {

// Names of the main scene's objects that the scripted driver and tests find by name. They are
// part of the driver's interface: keep them stable.
namespace MainSceneNames {

inline constexpr const char* kMainCanvas = "MainCanvas";
inline constexpr const char* kDragCanvas = "DragCanvas";
inline constexpr const char* kPopUpCanvas = "PopUpCanvas";
inline constexpr const char* kFlyingImagesCanvas = "FlyingImagesCanvas";
inline constexpr const char* kGameManager = "GameManager";

// Top bar.
inline constexpr const char* kGemsCounter = "GemsCounter";
inline constexpr const char* kCoinsCounter = "CoinsCounter";
inline constexpr const char* kEnergyCounter = "EnergyCounter";
inline constexpr const char* kEnergyCountdown = "EnergyCountdown";
inline constexpr const char* kLevelBadge = "LevelBadge";

// Around the board.
inline constexpr const char* kPuppyPanel = "PuppyPanel";
inline constexpr const char* kPuppyNameTag = "PuppyNameTag";
inline constexpr const char* kInventoryButton = "InventoryButton";
// The ready-to-spawn slot is always drawn and always a valid target: a tap with an empty queue
// does nothing. The item in it is shown while an item waits.
inline constexpr const char* kReadyToSpawnButton = "ReadyToSpawnButton";
inline constexpr const char* kReadyToSpawnItem = "ReadyToSpawnItem";
inline constexpr const char* kBoardArea = "BoardArea";

// Selection panel.
inline constexpr const char* kSelectionArea = "SelectionArea";
inline constexpr const char* kSellButton = "SellButton";
inline constexpr const char* kUndoButton = "UndoButton";
inline constexpr const char* kSpeedUpButton = "SpeedUpButton";

// Experience pop-up.
inline constexpr const char* kExperiencePanel = "ExperiencePanel";
inline constexpr const char* kClaimLevelButton = "ClaimLevelButton";
inline constexpr const char* kExperiencePanelCloseButton = "ExperiencePanelCloseButton";
inline constexpr const char* kLevelUpReward = "LevelUpReward";
inline constexpr const char* kExperienceValue = "ExperienceValue";

// The tool shed: its manager and its screen's controls (slot n is "ShedSlot_<n>").
inline constexpr const char* kToolShed = "ToolShedManager";
inline constexpr const char* kToolShedScreen = "ToolShedScreen";
inline constexpr const char* kUpgradeWithPointsButton = "UpgradeWithPointsButton";
inline constexpr const char* kUpgradeWithGemsButton = "UpgradeWithGemsButton";

inline std::string ShedSlotName(int slot) {
    return "ShedSlot_" + std::to_string(slot);
}

// Board panel n is "Panel_<n>".
inline std::string PanelName(int panelId) {
    return "Panel_" + std::to_string(panelId);
}

}  // namespace MainSceneNames

}  // namespace wagtide
