#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class MergeGridHighlightManager;
struct MergeBoard;

inline constexpr const char* kHighlightCursorName = "HighlightCursor";

// The board's merge hints: the manager beside the board's own managers, the pointing hand on
// `cursorLayer` (a canvas above the board) and the idle timer that plays the cursor hint; the
// timer waits while any pop-up of `popUpLayer` shows. Hands the manager to the board, which
// loads it with the grid.
MergeGridHighlightManager* BuildMergeHints(const MergeBoard& board,
                                           engine::SceneObject* cursorLayer,
                                           engine::SceneObject* popUpLayer = nullptr);

}  // namespace wagtide
