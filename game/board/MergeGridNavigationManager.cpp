/*
 * Turns panel ids into rows and columns and back, finds the first free panel, and lists the panels
 * around a given one. Loading must come first: it numbers the panels and builds the position table
 * and a spiral of offsets, which the neighbour search then adds to a centre panel. The free-panel
 * search uses only the panel list and its occupancy, not the spiral.
 */
#include "game/board/MergeGridNavigationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/board/MergeItemPanelManager.h"

namespace wagtide {

void MergeGridNavigationManager::LoadMergeGridNavigationData(
    int gridWidthToSet, int gridHeightToSet, const std::vector<MergeItemPanelManager*>& panels) {
    gridWidth = gridWidthToSet;
    gridHeight = gridHeightToSet;
    mergeItemPanels = panels;
    LoadGridPanelPositions();
    // The doubled size is halved again in the filter, so offsets may reach a full board width or
    // height to either side, as a panel in a corner needs.
    LoadNearestOpenSpotLoopOrder(2 * gridWidth, 2 * gridHeight);
}

void MergeGridNavigationManager::LoadGridPanelPositions() {
    mergeItemPanelPositions.clear();
    // Guards the division below. The position table then stays empty, and GetSurroundingPanels
    // returns nothing for any id.
    if (gridWidth <= 0) return;
    for (int i = 0; i < static_cast<int>(mergeItemPanels.size()); ++i) {
        mergeItemPanels[i]->itemPanelId = i;
        // Ids run row by row: with a width of 7, panel 9 lies in row 1, column 2.
        mergeItemPanelPositions.push_back({i / gridWidth, i % gridWidth});
    }
}

// A square spiral around (0, 0): the place itself, then its eight neighbours starting with the
// next column and turning towards the next row, then the next ring, and so on. Only offsets
// within half the given size in each direction are kept.
void MergeGridNavigationManager::LoadNearestOpenSpotLoopOrder(int width, int height) {
    nearestOpenSpotsLoop.clear();
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = -1;
    const int side = std::max(width, height);
    const int steps = side * side;
    for (int i = 0; i < steps; ++i) {
        if (-width / 2 <= x && x <= width / 2 && -height / 2 <= y && y <= height / 2) {
            nearestOpenSpotsLoop.push_back({y, x});
        }
        // The corners of the spiral, where the direction turns. The walk starts (0,0), (1,0),
        // (1,1), (0,1), (-1,1) in x, y; the last test lies one step further out, which leads into
        // the next ring.
        if (x == y || (x < 0 && x == -y) || (x > 0 && x == 1 - y)) {
            const int turned = -dy;
            dy = dx;
            dx = turned;
        }
        x += dx;
        y += dy;
    }
}

int MergeGridNavigationManager::GetPanelIndexFromPanelPosition(GridPosition position) const {
    return position.column + gridWidth * position.row;
}

int MergeGridNavigationManager::FindEmptyPanelLinear() const {
    for (const MergeItemPanelManager* panel : mergeItemPanels) {
        if (!panel->ContainsMergeItem()) return panel->itemPanelId;
    }
    engine::Log::Info("no empty slot");
    return -1;
}

int MergeGridNavigationManager::GetNearestOpenPanelPositionLinearSearch() const {
    return FindEmptyPanelLinear();
}

int MergeGridNavigationManager::GetNearestOpenPanelPositionSpiralSearch(
    int /*startPanelId*/) const {
    return FindEmptyPanelLinear();
}

std::vector<int> MergeGridNavigationManager::GetSurroundingPanels(int panelId,
                                                                  int totalToCheck) const {
    std::vector<int> surrounding;
    if (panelId < 0 || panelId >= static_cast<int>(mergeItemPanelPositions.size())) {
        return surrounding;
    }
    const GridPosition centre = mergeItemPanelPositions[panelId];
    const int entries = std::min(totalToCheck, static_cast<int>(nearestOpenSpotsLoop.size()));
    for (int k = 0; k < entries; ++k) {
        const GridPosition place{centre.row + nearestOpenSpotsLoop[k].row,
                                 centre.column + nearestOpenSpotsLoop[k].column};
        // Columns need their own check: with a width of 7, row 1, column -1 would otherwise become
        // id 6, the far end of the row above. For corner panel 0 and 9 entries the result is 1, 8,
        // 7.
        if (place.row < 0 || place.row >= gridHeight || place.column < 0 ||
            place.column >= gridWidth) {
            continue;
        }
        const int id = GetPanelIndexFromPanelPosition(place);
        if (id != panelId) surrounding.push_back(id);
    }
    return surrounding;
}

}  // namespace wagtide
