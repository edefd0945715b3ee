#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "game/branchview/BranchViewManager.h"
#include "game/branchview/BranchViewScreenBuilder.h"
#include "game/branchview/BranchViewSlotManager.h"

namespace wagtide::testing {
namespace {

// Twelve more items in branch 8, for a branch that needs three rows.
constexpr int kLongBranch = 8;
constexpr int kLongFirst = items::kCount;
constexpr int kLongCount = 12;

class BranchViewTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto& list = gameData.mergeItems.MergeItemsData;
        auto& tree = gameData.mergeTree.MergeTreeData;
        tree[0].BranchName = "bones";
        tree[1].BranchName = "baskets";
        tree[kLongBranch].BranchName = "long";
        for (int k = 0; k < kLongCount; ++k) {
            MergeItem item;
            item.ItemId = kLongFirst + k;
            item.BranchId = kLongBranch;
            item.BranchItemId = k;
            list.push_back(item);
            tree[kLongBranch].BranchItems.push_back(item.ItemId);
            gameData.mergeItemImages.push_back("item_" + std::to_string(item.ItemId));
        }
        list[items::kBone0].ComesFrom = {{OriginType::MergeItem, items::kBasket0},
                                         {OriginType::Building, 0}};
        gameData.mapBuildingImages = {"toolshed"};
        view = BuildBranchView(root);
    }
    void Load(const std::vector<PlayerDataMergeItem>& board) {
        LoadBoard(board);
        view->LoadBranchViewData({.gameData = gameData,
                                  .jsonPlayerData = Save(),
                                  .jsonPlayerDataManager = *saveManager,
                                  .selectionManager = selection});
    }
    struct Tile {
        std::string image;
        int number;
        bool arrow, greyed, selected;
        bool operator==(const Tile&) const = default;
    };
    std::vector<Tile> ShownTiles() const {
        std::vector<Tile> shown;
        for (const BranchViewSlotManager* tile : view->branchViewSlots) {
            if (!tile->tileShown) continue;
            shown.push_back({tile->shownImage, tile->shownIndex, tile->arrowShown, tile->greyed,
                             tile->selectedShown});
        }
        return shown;
    }
    std::vector<std::string> ComesFrom() const {
        std::vector<std::string> shown;
        for (const BranchViewSlotManager* tile : view->comesFromSlots) {
            if (tile->tileShown) shown.push_back(tile->shownImage);
        }
        return shown;
    }

    BranchViewManager* view = nullptr;
};

TEST_F(BranchViewTest,
       TheBranchShowsEveryLevelInOrderWithUnobtainedItemsGreyedButNotTheOneAskedAbout) {
    Load({});
    saveManager->SetPayerMergeItemsIdObtained(items::kBone0);
    saveManager->SetPayerMergeItemsIdObtained(items::kBone1);
    saveManager->SetPayerMergeItemsIdObtained(items::kBone4);
    view->LoadBranchView(items::kBone2);
    EXPECT_TRUE(view->BranchViewShown());
    EXPECT_EQ(view->titleTerm, "MERGETREE/bones");
    const std::vector<Tile> expected = {
        {"item_0", 1, true, false, false}, {"item_1", 2, true, false, false},
        {"item_2", 3, true, false, true},  // asked about, never had: not greyed
        {"item_3", 4, true, true, false},  {"item_4", 5, false, false, false},
    };
    EXPECT_EQ(ShownTiles(), expected);
}

TEST_F(BranchViewTest, AShorterBranchAfterALongerOneHidesTheTilesItDoesNotNeed) {
    Load({});
    view->LoadBranchView(kLongFirst + 3);
    ASSERT_EQ(ShownTiles().size(), 12u);
    // Four columns: three rows.
    const float row = view->branchViewGrid->cellSize.y + view->branchViewGrid->spacing.y;
    EXPECT_FLOAT_EQ(view->contentHeight, 3 * row);
    EXPECT_FLOAT_EQ(view->panelHeight, view->branchViewPanelBaseHeight + 3 * row);
    EXPECT_EQ(ShownTiles().back().number, 12);
    EXPECT_FALSE(ShownTiles().back().arrow);

    view->LoadBranchView(items::kBasket1);
    EXPECT_EQ(view->branchViewSlots.size(), 12u) << "tiles are kept for later";
    const std::vector<Tile> expected = {{"item_5", 1, true, true, false},
                                        {"item_6", 2, false, false, true}};
    EXPECT_EQ(ShownTiles(), expected);
    EXPECT_FLOAT_EQ(view->panelHeight, view->branchViewPanelBaseHeight + row);
}

// The arrow after a row's last tile stays inside the window, as far from its right edge as the
// first tiles are from its left edge.
TEST_F(BranchViewTest, EveryArrowLiesInsideTheWindowWithTheTilesMargin) {
    Load({});
    view->LoadBranchView(kLongFirst + 3);
    host->RunFor(1.0);
    const engine::Rect window = view->branchViewPanel->WorldRect();
    float left = window.w, right = window.w;
    int arrows = 0;
    for (const BranchViewSlotManager* tile : view->branchViewSlots) {
        if (!tile->tileShown) continue;
        const engine::Rect r = tile->branchViewSlot->WorldRect();
        left = std::min(left, r.x - window.x);
        if (!tile->arrowShown) continue;
        ++arrows;
        ASSERT_TRUE(tile->rightArrow->ActiveInHierarchy());
        const engine::Rect a = tile->rightArrow->WorldRect();
        EXPECT_GE(a.x, r.x + r.w) << tile->branchViewSlot->Name();
        right = std::min(right, window.x + window.w - (a.x + a.w));
    }
    EXPECT_EQ(arrows, 11);
    EXPECT_GE(left, 40);
    EXPECT_NEAR(right, left, 1.0f);
}

TEST_F(BranchViewTest, ComesFromTilesShowTheGeneratorsAndBuildingsTheItemComesFrom) {
    Load({});
    view->LoadBranchView(items::kBone0);
    EXPECT_TRUE(view->comesFromShown);
    EXPECT_TRUE(view->comesFromPanel->ActiveSelf());
    EXPECT_EQ(ComesFrom(), (std::vector<std::string>{"item_5", "toolshed"}));
    for (const BranchViewSlotManager* tile : view->comesFromSlots) {
        EXPECT_FALSE(tile->arrowShown || tile->greyed || tile->selectedShown);
    }

    view->LoadBranchView(items::kBone1);
    EXPECT_FALSE(view->comesFromShown);
    EXPECT_FALSE(view->comesFromPanel->ActiveSelf());
}

TEST_F(BranchViewTest, TheInfoButtonShowsTheBranchOfTheSelectedItem) {
    Load({Slot(3, items::kShell1)});
    view->LoadBranchView();
    EXPECT_FALSE(view->BranchViewShown()) << "nothing is selected";

    dragAndDrop->MergeItemSelectEvent(ItemOn(3));
    view->LoadBranchView();
    EXPECT_TRUE(view->BranchViewShown());
    ASSERT_EQ(ShownTiles().size(), 3u);
    EXPECT_TRUE(ShownTiles()[1].selected);
    EXPECT_FALSE(ShownTiles()[1].greyed);

    view->CloseBranchView();
    EXPECT_FALSE(view->BranchViewShown());
}

TEST_F(BranchViewTest, LoadingGivesTheSaveOneObtainedFlagPerItemAndUnknownIdsShowNothing) {
    Load({Slot(0, items::kBone3)});
    const auto& obtained = *Save().PlayerMergeItemsIdObtained;
    ASSERT_EQ(obtained.size(), gameData.mergeItems.MergeItemsData.size());
    EXPECT_TRUE(obtained[items::kBone3]);
    EXPECT_FALSE(obtained[items::kBone2]);

    view->LoadBranchView(9999);
    view->LoadBranchView(-1);
    EXPECT_FALSE(view->BranchViewShown());
}

}  // namespace
}  // namespace wagtide::testing
