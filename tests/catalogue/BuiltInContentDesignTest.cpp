#include "CatalogueTestData.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

namespace wagtide {
namespace {

// Every item can be obtained in play, starting from what the game hands out (starting board,
// starting gifts, level-up reward, piggy bank, area rewards, store, wheel, merge rewards, tool
// shed), following generator products and merges.
TEST(BuiltInContentDesign, EveryItemCanBeObtained) {
    const ContentSet c = testing_support::LoadBuiltInContent();
    const auto& items = c.mergeItems.MergeItemsData;
    std::set<int> reached;
    std::deque<int> queue;
    const auto reach = [&](int id) {
        if (id >= 0 && id < static_cast<int>(items.size()) && reached.insert(id).second) {
            queue.push_back(id);
        }
    };
    for (const auto& row : c.mergeSettings.StartingField) {
        for (const auto& entry : row) reach(entry.ItemId);
    }
    for (int gift : {132, 115, 140}) reach(gift);
    reach(c.mergeSettings.LevelUpReward.at(0).ItemId);
    for (int reward : c.mergeSettings.MergeRewardByLevel) reach(reward);
    for (const auto& area : c.map.MapArea) reach(area.ClearanceReward);
    for (const auto& level : c.map.Buildings.at(0).LevelSettings) {
        for (const auto& product : level.ItemPossibilities) reach(product.ItemId);
    }
    for (const auto& offer : c.storeSettings.DailyShopOffers) {
        for (const auto& option : offer.DailyShopItemOptions) reach(option.ItemId);
    }
    for (const auto& segment : c.storeSettings.SpinningWheel) {
        for (const auto& option : segment.Options) reach(option.ItemId);
    }
    while (!queue.empty()) {
        const MergeItem& item = items[static_cast<std::size_t>(queue.front())];
        queue.pop_front();
        if (item.ItemSpawn) {
            for (const auto& product : item.ItemSpawnItems) reach(product.ItemId);
        }
        const auto& branch = c.mergeTree.MergeTreeData.at(static_cast<std::size_t>(item.BranchId));
        if (item.BranchItemId + 1 < static_cast<int>(branch.BranchItems.size())) {
            reach(branch.BranchItems[static_cast<std::size_t>(item.BranchItemId) + 1]);
        }
    }
    std::vector<int> unreachable;
    for (int id = 0; id < static_cast<int>(items.size()); ++id) {
        if (reached.count(id) == 0) unreachable.push_back(id);
    }
    EXPECT_EQ(unreachable, std::vector<int>{});
}

// The starting board hands the player exactly the tutorial's two items; everything else waits
// under cobwebs or locks for items the first generator makes.
TEST(BuiltInContentDesign, StartingBoardOpensWithTheTutorialOnly) {
    const ContentSet c = testing_support::LoadBuiltInContent();
    int unlocked = 0;
    std::set<int> cobwebbed;
    for (const auto& row : c.mergeSettings.StartingField) {
        for (const auto& entry : row) {
            if (entry.ItemLockStatus == ItemLockStatus::Unlocked) {
                ++unlocked;
                EXPECT_EQ(entry.ItemId, 1);
            }
            if (entry.ItemLockStatus == ItemLockStatus::Cobweb) cobwebbed.insert(entry.ItemId);
        }
    }
    EXPECT_EQ(unlocked, 2);
    // The toy basket's products can free most cobwebs right away.
    std::set<int> basket;
    for (const auto& product : c.mergeItems.MergeItemsData.at(3).ItemSpawnItems) {
        basket.insert(product.ItemId);
    }
    int freeable = 0;
    for (int id : cobwebbed) freeable += basket.count(id) > 0 ? 1 : 0;
    EXPECT_GE(freeable, 4);
}

// The tutorial's cobwebbed item 2 is surrounded by locked items, so the second tutorial merge
// visibly frees its neighbours.
TEST(BuiltInContentDesign, TutorialCobwebHasLockedNeighbours) {
    const ContentSet c = testing_support::LoadBuiltInContent();
    const auto& field = c.mergeSettings.StartingField;
    for (int r = 0; r < static_cast<int>(field.size()); ++r) {
        for (int col = 0; col < static_cast<int>(field[r].size()); ++col) {
            const auto& entry = field[r][col];
            if (entry.ItemId != 2 || entry.ItemLockStatus != ItemLockStatus::Cobweb) continue;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nr = r + dr;
                    const int nc = col + dc;
                    if ((dr == 0 && dc == 0) || nr < 0 || nc < 0 || nr >= 9 || nc >= 7) continue;
                    const auto& neighbour = field[nr][nc];
                    if (neighbour.ItemId == 1) continue;  // the tutorial's own items
                    EXPECT_EQ(neighbour.ItemLockStatus, ItemLockStatus::Locked)
                        << "row " << nr << " column " << nc;
                }
            }
        }
    }
}

}  // namespace
}  // namespace wagtide
