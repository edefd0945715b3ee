#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GridLayout;
class LocalizedText;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BranchViewSlotManager;
class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class PopUpFrame;
class SelectionManager;
struct MergeItem;
struct MergeTreeElement;

// The branch view: every item of one item's branch in order, with level numbers and arrows,
// the items the player never had greyed out and the item asked about marked, and below them
// where the item comes from (generator items or buildings).
class BranchViewManager : public engine::Component {
  public:
    // What the branch view talks to, handed over once (by the main scene's composition root).
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        // The selected item of the info button (none in a test: the button shows nothing).
        SelectionManager* selectionManager = nullptr;
    };

    // Takes the links and records the items the player has seen.
    void LoadBranchViewData(const Links& links);
    // Shows the view for an item id (quest, map and store screens); an unknown id is logged.
    void LoadBranchView(int mergeItemId);
    // Bound to the selection panel's info button: the view for the selected item.
    void LoadBranchView();
    // Bound to the close button.
    void CloseBranchView();
    bool BranchViewShown() const { return branchViewShown; }

    // Scene references.
    std::function<BranchViewSlotManager*(engine::SceneObject* grid)> branchViewSlotPrefab;
    engine::SceneObject* branchView = nullptr;
    PopUpFrame* branchViewFrame = nullptr;
    engine::LocalizedText* branchViewText = nullptr;
    engine::GridLayout* branchViewGrid = nullptr;
    engine::SceneObject* branchViewPanel = nullptr;
    engine::SceneObject* branchViewContent = nullptr;
    float branchViewPanelBaseHeight = 350;
    engine::SceneObject* comesFromPanel = nullptr;
    std::vector<BranchViewSlotManager*> comesFromSlots;
    // The comes-from area's share of the panel's height, while it shows.
    float comesFromPanelHeight = 0;
    // Without a grid layout: the shape the view's grid has.
    int defaultColumnCount = 4;
    float defaultCellHeight = 200;
    float defaultRowSpacing = 20;

    std::vector<BranchViewSlotManager*> branchViewSlots;
    bool branchViewShown = false;
    bool comesFromShown = false;
    std::string titleTerm;
    float contentHeight = 0;
    float panelHeight = 0;

  private:
    void ShowBranchView(const MergeItem& mergeItem);
    void UpdateBranchViewSlots(const MergeTreeElement& branch, const MergeItem& asked);
    BranchViewSlotManager* AddBranchViewSlot();
    void UpdateInventorySizes(int totalMergeItemCountInBranch);
    void SetComesFrom(const MergeItem& mergeItem);
    void CheckMergeItemsTotalUpdate();
    bool Obtained(int mergeItemId) const;
    std::string ItemImageOf(int mergeItemId) const;

    std::optional<Links> links_;
};

}  // namespace wagtide
