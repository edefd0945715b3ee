#pragma once

#include "engine/core/Math.h"

namespace wagtide {

// Where the parts of the main screen sit, in units of the 1080-unit-wide reference screen. The
// screen has three bands: the top bar at the top edge, the board and the selection panel at the
// bottom edge, and between them the row with the inventory button, the puppy and the
// ready-to-spawn button, centred in whatever height a taller phone gives. On the 1080 × 1920
// reference screen the bands fill it exactly.
namespace MainSceneLayout {

using engine::Vec2;

inline constexpr float kScreenWidth = 1080;
inline constexpr float kReferenceHeight = 1920;
inline constexpr float kTopBandHeight = 166;
inline constexpr float kBottomBandHeight = 1520;

// Middle band, offsets from its left edge and its vertical centre.
inline constexpr float kRoundButtonDiameter = 164;
inline constexpr Vec2 kInventoryButtonAt{30, -16};
inline constexpr Vec2 kPuppyPanelAt{222, 0};
inline constexpr Vec2 kPuppyPanelSize{560, 216};
inline constexpr Vec2 kReadyToSpawnButtonAt{810, -6};
// The settings button at the middle band's top right, offset from that corner, beside the
// ready-to-spawn slot and clear of it.
inline constexpr float kSettingsButtonDiameter = 88;
inline constexpr Vec2 kSettingsButtonAt{-8, 4};

// Bottom band, offsets from its top left. The board's 7 × 9 panels of 140 units sit in a frame.
inline constexpr int kColumns = 7;
inline constexpr int kRows = 9;
inline constexpr float kPanelSize = 140;
inline constexpr float kBoardFrame = 14;
inline constexpr Vec2 kBoardAt{36, 0};
inline constexpr Vec2 kBoardSize{kColumns * kPanelSize + 2 * kBoardFrame,
                                 kRows* kPanelSize + 2 * kBoardFrame};
inline constexpr Vec2 kSelectionPanelAt{34, 1300};
inline constexpr Vec2 kSelectionPanelSize{826, 204};
// Right of the selection panel: the way to the map.
inline constexpr Vec2 kMapButtonColumnAt{874, 1300};
inline constexpr Vec2 kMapButtonColumnSize{172, 204};

}  // namespace MainSceneLayout

}  // namespace wagtide
