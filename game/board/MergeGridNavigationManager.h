#pragma once

#include "engine/scene/Component.h"

#include <vector>

#include "game/board/GridPosition.h"

namespace wagtide {

class MergeItemPanelManager;

// The board's geometry: where each panel lies, the first empty panel, and the ring of panels
// around a panel in spiral order (nearest first).
class MergeGridNavigationManager : public engine::Component {
  public:
    // Numbers the panels by their position in the list and builds the spiral table.
    void LoadMergeGridNavigationData(int gridWidthToSet, int gridHeightToSet,
                                     const std::vector<MergeItemPanelManager*>& panels);

    // Both return the lowest empty panel id, or -1 (with "no empty slot") on a full board. The
    // start panel does not influence the choice.
    int GetNearestOpenPanelPositionLinearSearch() const;
    int GetNearestOpenPanelPositionSpiralSearch(int startPanelId) const;

    // The panels around panelId, in spiral order. totalToCheck counts spiral entries (the panel
    // itself and places off the board included), so 9 gives the up to eight direct neighbours.
    std::vector<int> GetSurroundingPanels(int panelId, int totalToCheck) const;

    const std::vector<GridPosition>& MergeItemPanelPositions() const {
        return mergeItemPanelPositions;
    }
    const std::vector<GridPosition>& NearestOpenSpotsLoop() const { return nearestOpenSpotsLoop; }
    int GridWidth() const { return gridWidth; }
    int GridHeight() const { return gridHeight; }

  private:
    void LoadGridPanelPositions();
    void LoadNearestOpenSpotLoopOrder(int width, int height);
    int GetPanelIndexFromPanelPosition(GridPosition position) const;
    int FindEmptyPanelLinear() const;

    std::vector<GridPosition> mergeItemPanelPositions;
    std::vector<GridPosition> nearestOpenSpotsLoop;
    std::vector<MergeItemPanelManager*> mergeItemPanels;
    int gridWidth = 0;
    int gridHeight = 0;
};

}  // namespace wagtide
