#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemPanelManager.h"

namespace wagtide {
namespace {

class NavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 63; ++i) {
            panels.push_back(std::make_unique<MergeItemPanelManager>());
            panels.back()->itemPanelId = -1;
            pointers.push_back(panels.back().get());
        }
        navigation.LoadMergeGridNavigationData(7, 9, pointers);
    }

    std::vector<std::unique_ptr<MergeItemPanelManager>> panels;
    std::vector<MergeItemPanelManager*> pointers;
    MergeGridNavigationManager navigation;
};

TEST_F(NavigationTest, SpiralTableHas270EntriesStartingWithTheEightNeighbours) {
    const auto& loop = navigation.NearestOpenSpotsLoop();
    ASSERT_EQ(loop.size(), 270u);
    const std::vector<GridPosition> firstNine{{0, 0},  {0, 1},   {1, 1},  {1, 0}, {1, -1},
                                              {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (size_t k = 0; k < firstNine.size(); ++k) {
        EXPECT_EQ(loop[k], firstNine[k]) << "entry " << k;
    }
    const std::vector<GridPosition> nextRingStart{{-1, 2}, {0, 2}, {1, 2}, {2, 2}, {2, 1}};
    for (size_t k = 0; k < nextRingStart.size(); ++k) {
        EXPECT_EQ(loop[9 + k], nextRingStart[k]) << "entry " << 9 + k;
    }
    // Entries 10 to 25 are the second ring: every offset with a largest coordinate of 2.
    std::set<std::pair<int, int>> ring;
    for (size_t k = 9; k < 25; ++k) {
        EXPECT_EQ(std::max(std::abs(loop[k].row), std::abs(loop[k].column)), 2) << k;
        ring.insert({loop[k].row, loop[k].column});
    }
    EXPECT_EQ(ring.size(), 16u);
    // No offset twice, and all within half the doubled board.
    std::set<std::pair<int, int>> all;
    for (const auto& offset : loop) {
        EXPECT_LE(std::abs(offset.column), 7);
        EXPECT_LE(std::abs(offset.row), 9);
        all.insert({offset.row, offset.column});
    }
    EXPECT_EQ(all.size(), loop.size());
}

TEST_F(NavigationTest, PanelsAreNumberedByPositionWithRowsOfSeven) {
    const auto& positions = navigation.MergeItemPanelPositions();
    ASSERT_EQ(positions.size(), 63u);
    for (int i = 0; i < 63; ++i) {
        EXPECT_EQ(panels[i]->itemPanelId, i);
        EXPECT_EQ(positions[i], (GridPosition{i / 7, i % 7}));
    }
}

TEST_F(NavigationTest, SurroundingPanelsAtCornersEdgesAndMiddle) {
    struct Case {
        int panel;
        int total;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {0, 9, {1, 8, 7}},
        {31, 9, {32, 39, 38, 37, 30, 23, 24, 25}},
        {62, 9, {61, 54, 55}},
        {6, 9, {13, 12, 5}},
        {56, 9, {57, 49, 50}},
        {3, 9, {4, 11, 10, 9, 2}},
        {31, 1, {}},
        {31, 2, {32}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(navigation.GetSurroundingPanels(c.panel, c.total), c.expected)
            << "panel " << c.panel << " total " << c.total;
    }
}

TEST_F(NavigationTest, WholeSpiralFromAnyPanelReachesEveryOtherPanelOnce) {
    for (int panel : {0, 31, 62, 6, 56}) {
        const auto around = navigation.GetSurroundingPanels(panel, 100000);
        std::set<int> unique(around.begin(), around.end());
        EXPECT_EQ(around.size(), 62u) << panel;
        EXPECT_EQ(unique.size(), 62u) << panel;
        EXPECT_EQ(unique.count(panel), 0u);
    }
}

TEST_F(NavigationTest, SurroundingPanelsOfAnUnknownPanelIsEmpty) {
    EXPECT_TRUE(navigation.GetSurroundingPanels(-1, 9).empty());
    EXPECT_TRUE(navigation.GetSurroundingPanels(63, 9).empty());
}

TEST_F(NavigationTest, EmptyPanelSearchReturnsTheLowestFreeIdWhateverTheStart) {
    EXPECT_EQ(navigation.GetNearestOpenPanelPositionLinearSearch(), 0);
    for (int i = 0; i < 40; ++i) panels[i]->SetFullPanel(reinterpret_cast<MergeItemManager*>(1));
    panels[12]->SetEmptyPanel();
    EXPECT_EQ(navigation.GetNearestOpenPanelPositionLinearSearch(), 12);
    EXPECT_EQ(navigation.GetNearestOpenPanelPositionSpiralSearch(50), 12);
}

TEST_F(NavigationTest, FullBoardLogsNoEmptySlot) {
    for (auto& panel : panels) panel->SetFullPanel(reinterpret_cast<MergeItemManager*>(1));
    engine::LogCapture log;
    EXPECT_EQ(navigation.GetNearestOpenPanelPositionLinearSearch(), -1);
    EXPECT_EQ(log.Count("no empty slot"), 1);
}

}  // namespace
}  // namespace wagtide
