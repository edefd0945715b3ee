#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class InventoryManager;

// Names the scripted driver and tests find the inventory screen's parts by.
namespace InventoryNames {
inline constexpr const char* kInventoryScreen = "InventoryScreen";
inline constexpr const char* kInventoryCloseButton = "InventoryCloseButton";
inline constexpr const char* kInventorySlotPrefix = "InventorySlot_";
// The button beside the board and its caption's term.
inline constexpr const char* kInventoryButton = "InventoryButton";
inline constexpr const char* kInventoryTerm = "GENERAL/inventory";
}  // namespace InventoryNames

// The inventory screen on `layer` (a full-screen canvas): a pop-up window with the bag's title,
// a hint line and a scrolling grid of slots. The inventory manager lives on the screen's root;
// a tap on `inventoryButton` (the button beside the board) opens the screen. Slot objects are
// named "InventorySlot_<n>" in the order shown.
InventoryManager* BuildInventoryScreen(engine::SceneObject* layer,
                                       engine::SceneObject* inventoryButton);

}  // namespace wagtide
