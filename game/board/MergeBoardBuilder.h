#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

class DragAndDropManager;
class MergeGridLoader;
class MergeGridManager;
class MergeGridNavigationManager;
class MergeItemAnimationManager;
class MergeItemPanelManager;
class ReadyToSpawnManager;
class ReadyToSpawnViewManager;
class SelectionManager;

// The board's scene content: the panels in id order, the layer the item objects live in, and
// the board's own managers with their references to each other set.
struct MergeBoard {
    engine::SceneObject* board = nullptr;
    engine::SceneObject* itemLayer = nullptr;
    std::vector<MergeItemPanelManager*> panels;
    MergeGridManager* mergeGridManager = nullptr;
    MergeGridLoader* mergeGridLoader = nullptr;
    MergeGridNavigationManager* mergeGridNavigationManager = nullptr;
    DragAndDropManager* dragAndDropManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
};

struct MergeBoardOptions {
    int gridWidth = 7;
    int gridHeight = 9;
    // The canvas the board lives on and the canvas drawn above it that carries a dragged item.
    engine::Canvas* boardCanvas = nullptr;
    engine::Canvas* dragCanvas = nullptr;
    // Where flying images live (above everything); the board itself when unset.
    engine::SceneObject* flyingImageParent = nullptr;
    engine::Random* random = nullptr;
};

// Builds the board centred in `parent`: a frame, gridWidth × gridHeight checkered panels of
// 140 units (row 0 at the top), the item layer above them and the board managers on a child
// object. The managers that come from elsewhere (selection, queue, clock, currencies, hints,
// inventory, quests, sounds) are handed in by LoadGrid.
MergeBoard BuildMergeBoard(engine::SceneObject* parent, const MergeBoardOptions& options);

// The selection panel below the board: the item picture, title and body, the sell, undo and
// speed-up areas with their buttons bound to the selection manager.
SelectionManager* BuildSelectionPanel(engine::SceneObject* parent, engine::Vec2 size);

// The main scene's finish of the selection panel: a pointing hand in the item's place while
// nothing is shown, the hint text at `bodyTextSize`, and the button areas lined up from the
// right, `buttonSpacing` apart.
void AddSelectionHintAndButtonRow(SelectionManager& selection, float bodyTextSize,
                                  float buttonSpacing);

// The ready-to-spawn button with its picture and stars; a tap places the first waiting item.
ReadyToSpawnManager* BuildReadyToSpawnButton(engine::SceneObject* parent, float diameter,
                                             ReadyToSpawnViewManager** view = nullptr);

}  // namespace wagtide
