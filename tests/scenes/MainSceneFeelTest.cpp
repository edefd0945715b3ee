// A merge and a spawn are final on the board and in the save at once; only their look plays on
// for a moment (the new item pops with a glow and sparks, a spawn flies out and lands with a
// bounce).

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/startup/GameManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

// On the starting field two needles lie on panels 44 and 45 and a cobwebbed yarn ball on 46.
constexpr int kFirstNeedle = 44;
constexpr int kSecondNeedle = 45;
constexpr int kYarnBall = 46;

class BoardFeelTest : public MainSceneFixture {
  protected:
    int SavedItemOn(int panel) const {
        for (const auto& record : *Save().PlayerMergeItems)
            if (!record.Disabled && record.PanelId == panel) return record.ItemId;
        return -1;
    }
    int EmptyPanels() const {
        int empty = 0;
        for (int panel = 0; panel < 63; ++panel) empty += ItemOn(panel) == nullptr ? 1 : 0;
        return empty;
    }
};

TEST_F(BoardFeelTest, AMergeIsFinalAtOnceWhileTheNewItemPopsWithAGlow) {
    LaunchMainScene();
    const int needle = ItemIdOn(kSecondNeedle);
    ASSERT_EQ(ItemIdOn(kFirstNeedle), needle);
    const MergeItem& before = Game().gameData->mergeItems.MergeItemsData.at(needle);
    const int next = Game()
                         .gameData->mergeTree.MergeTreeData.at(before.BranchId)
                         .BranchItems.at(before.BranchItemId + 1);

    host->Drag(Panel(kFirstNeedle), Panel(kSecondNeedle));
    // The frame of the drop: the board and the save already hold the merged item.
    EXPECT_EQ(ItemIdOn(kSecondNeedle), next);
    EXPECT_EQ(ItemOn(kFirstNeedle), nullptr);
    EXPECT_EQ(SavedItemOn(kSecondNeedle), next);
    EXPECT_EQ(SavedItemOn(kFirstNeedle), -1);

    // The look plays on: the item is still popping and its glow shows.
    MergeItemManager* merged = ItemOn(kSecondNeedle);
    host->StepFrames(3);
    EXPECT_NE(merged->Object().Scale(), (engine::Vec2{1, 1}));
    ASSERT_NE(merged->mergeItemViewManager->mergeGlow, nullptr);
    EXPECT_TRUE(merged->mergeItemViewManager->mergeGlow->ActiveSelf());
    Settle();
    EXPECT_EQ(merged->Object().Scale(), (engine::Vec2{1, 1}));
    EXPECT_FALSE(merged->mergeItemViewManager->mergeGlow->ActiveSelf());
    EXPECT_EQ(ItemIdOn(kSecondNeedle), next);
}

TEST_F(BoardFeelTest, ASpawnIsOnItsPanelAndInTheSaveAtOnceWhileItFliesThere) {
    LaunchMainScene();
    host->Drag(Panel(kFirstNeedle), Panel(kSecondNeedle));
    Settle();
    host->Drag(Panel(kSecondNeedle), Panel(kYarnBall));
    Settle();
    ASSERT_TRUE(Game().gameData->mergeItems.MergeItemsData.at(ItemIdOn(kYarnBall)).ItemSpawn);
    host->Tap(Panel(kYarnBall));  // selects it
    Settle();
    const int empty = EmptyPanels();
    const int spawned = Save().TotalSpawned;

    host->Tap(Panel(kYarnBall));
    EXPECT_LT(EmptyPanels(), empty) << "the new item holds its panel from the tap's frame";
    EXPECT_EQ(Save().TotalSpawned, spawned + 1);
    // It is on its way: not yet at its panel's place, nor at its full size.
    MergeItemManager* landed = nullptr;
    for (int panel = 0; panel < 63 && landed == nullptr; ++panel) {
        MergeItemManager* item = ItemOn(panel);
        if (item != nullptr && item->Object().Scale() != engine::Vec2{1, 1}) landed = item;
    }
    ASSERT_NE(landed, nullptr) << "a spawned item is still growing";
    Settle();
    EXPECT_EQ(landed->Object().Scale(), (engine::Vec2{1, 1}));
}

}  // namespace
}  // namespace wagtide::testing
