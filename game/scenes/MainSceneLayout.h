#pragma once

#include "engine/core/Math.h"

namespace wagtide {

// Where the parts of the main screen sit on the 1080 × 1920 reference screen (units, from the
// top left). Top to bottom: the top bar, the row with the inventory button, the puppy and the
// ready-to-spawn button, the board, the selection panel.
namespace MainSceneLayout {

using engine::Vec2;

inline constexpr Vec2 kScreenSize{1080, 1920};

inline constexpr float kRoundButtonDiameter = 164;
inline constexpr Vec2 kInventoryButtonAt{30, 182};
inline constexpr Vec2 kPuppyPanelAt{222, 176};
inline constexpr Vec2 kPuppyPanelSize{636, 216};
inline constexpr Vec2 kReadyToSpawnButtonAt{886, 182};

// The board's 7 × 9 panels of 140 units and the frame around them.
inline constexpr int kColumns = 7;
inline constexpr int kRows = 9;
inline constexpr float kPanelSize = 140;
inline constexpr float kBoardFrame = 14;
inline constexpr Vec2 kBoardAt{36, 400};
inline constexpr Vec2 kBoardSize{kColumns * kPanelSize + 2 * kBoardFrame,
                                 kRows* kPanelSize + 2 * kBoardFrame};

inline constexpr Vec2 kSelectionPanelAt{34, 1700};
inline constexpr Vec2 kSelectionPanelSize{1012, 204};

}  // namespace MainSceneLayout

}  // namespace wagtide
