/*
 * Puts the hint manager and the idle timer on one new child of the board object and links them by
 * raw pointers. Without a cursor layer the manager gets no hand, and without a pop-up layer the
 * timer gets no pause check.
 */
#include "game/board/hints/MergeHintsBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/board/MergeBoardBuilder.h"
#include "game/board/MergeGridManager.h"
#include "game/board/hints/IdleHintTimer.h"
#include "game/board/hints/MergeGridHighlightManager.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

MergeGridHighlightManager* BuildMergeHints(const MergeBoard& board,
                                           engine::SceneObject* cursorLayer,
                                           engine::SceneObject* popUpLayer) {
    engine::SceneObject* holder = board.board->CreateChild("MergeHints");
    auto* hints = holder->AddComponent<MergeGridHighlightManager>();
    if (cursorLayer) {
        // The fingertip (the top centre of the picture) rests on the item.
        engine::Image* hand =
            MakePicture(cursorLayer, kHighlightCursorName, "hand", {0, 0}, {0, 0}, {120, 120});
        hand->Object().SetPivot({0.5f, 0.15f});
        // Stays hidden until PlayExtraHighlight shows it through SetCursorState.
        hand->Object().SetActive(false);
        hints->highlightCursor = &hand->Object();
    }
    auto* idle = holder->AddComponent<IdleHintTimer>();
    idle->mergeGridHighlightManager = hints;
    if (popUpLayer) {
        // A pop-up's root is active while it shows.
        idle->paused = [popUpLayer, life = popUpLayer->Life()] {
            // The lambda holds a raw pointer, so the life handle is tested before the layer is
            // read. A destroyed layer counts as not covering the board.
            if (!life.Alive()) return false;
            for (const auto& child : popUpLayer->Children()) {
                if (child->ActiveSelf()) return true;
            }
            return false;
        };
    }
    if (board.mergeGridManager) board.mergeGridManager->mergeGridHighlightManager = hints;
    return hints;
}

}  // namespace wagtide
