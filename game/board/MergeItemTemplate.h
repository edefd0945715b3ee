#pragma once

#include "engine/core/Math.h"

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

class MergeItemManager;
class MergeItemPanelManager;

// Picture names of the item template's overlays and badges.
inline constexpr const char* kLockedPicture = "lock";
inline constexpr const char* kCobwebPicture = "cobweb";
// The merge pop's glow behind a new item and the sparks it throws.
inline constexpr const char* kMergeGlowPicture = "merge_glow";
inline constexpr const char* kMergeSparkPicture = "merge_spark";
inline constexpr const char* kEnergyPicture = "energy";
inline constexpr const char* kClockPicture = "clock";
inline constexpr const char* kCheckPicture = "check";
inline constexpr const char* kBlueCheckPicture = "check_blue";

// Side of one board panel, in canvas units.
inline constexpr float kMergeItemPanelSize = 140.0f;

// The item object: picture on its tile, lock and cobweb overlays, selection frame, energy icon,
// recharge clock and check marks, with its controller, view, pointer relay and input group.
// It starts hidden; the board shows it when it places an item.
MergeItemManager* BuildMergeItem(engine::SceneObject* parent, engine::Random* random);

// One board panel with its drop receiver, centred at `position` in the parent, in the light or
// dark colour of a checkered board (7 columns).
MergeItemPanelManager* BuildMergeItemPanel(engine::SceneObject* parent, int panelId,
                                           engine::Vec2 position, int gridWidth);

}  // namespace wagtide
