#pragma once

#include <string>

#include "game/board/ReadyToSpawnScreenBuilder.h"
#include "game/buildings/ToolShedNames.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/progression/TopBarNames.h"
#include "game/puppies/PuppyTerms.h"

namespace wagtide {

// Names of the main scene's objects that the scripted driver and tests find by name. They are
// part of the driver's interface: keep them stable.
namespace MainSceneNames {

inline constexpr const char* kMainCanvas = "MainCanvas";
inline constexpr const char* kDragCanvas = "DragCanvas";
inline constexpr const char* kPopUpCanvas = "PopUpCanvas";
inline constexpr const char* kFlyingImagesCanvas = "FlyingImagesCanvas";
inline constexpr const char* kGameManager = "GameManager";
// The scene's composition root (MainSceneGraph).
inline constexpr const char* kMainSceneGraph = "MainSceneGraph";

// Top bar (named beside it, in progression).
using TopBarNames::kCoinsCounter;
using TopBarNames::kEnergyCountdown;
using TopBarNames::kEnergyCounter;
using TopBarNames::kGemsCounter;
using TopBarNames::kLevelBadge;
using TopBarNames::kLevelNumber;

// Around the board.
using InventoryNames::kInventoryButton;
using PuppyNames::kPuppyNameTag;
using PuppyNames::kPuppyPanel;
using ReadyToSpawnNames::kReadyToSpawnButton;
using ReadyToSpawnNames::kReadyToSpawnItem;
inline constexpr const char* kBoardArea = "BoardArea";

// Selection panel.
inline constexpr const char* kSelectionArea = "SelectionArea";
inline constexpr const char* kSellButton = "SellButton";
inline constexpr const char* kUndoButton = "UndoButton";
inline constexpr const char* kSpeedUpButton = "SpeedUpButton";

// Experience pop-up.
using TopBarNames::kClaimLevelButton;
using TopBarNames::kExperiencePanel;
using TopBarNames::kExperiencePanelCloseButton;
using TopBarNames::kExperienceValue;
using TopBarNames::kLevelUpReward;

// The tool shed: its manager and its screen's controls (named beside them, in buildings).
using ToolShedNames::kToolShed;
using ToolShedNames::kToolShedScreen;
using ToolShedNames::kUpgradeWithGemsButton;
using ToolShedNames::kUpgradeWithPointsButton;
using ToolShedNames::ShedSlotName;

// Board panel n is "Panel_<n>".
inline std::string PanelName(int panelId) {
    return "Panel_" + std::to_string(panelId);
}

}  // namespace MainSceneNames

}  // namespace wagtide
