#include "CatalogueTestData.h"

#include "game/catalogue/CatalogueLookup.h"
#include "game/catalogue/GameData.h"

#include <gtest/gtest.h>

#include <string>

namespace wagtide {
namespace {

// Copies the loaded content into a GameData and adds one picture name per id from 0 to
// pictureCount - 1. The puppy, building and area pictures stay empty.
GameData BuiltInGameData(int pictureCount) {
    ContentSet content = testing_support::LoadBuiltInContent();
    GameData data;
    data.mergeSettings = content.mergeSettings;
    data.mergeTree = content.mergeTree;
    data.mergeItems = content.mergeItems;
    data.puppies = content.puppies;
    data.storeSettings = content.storeSettings;
    data.map = content.map;
    for (int id = 0; id < pictureCount; ++id) data.mergeItemImages.push_back(ItemPictureName(id));
    return data;
}

TEST(GameData, StartsWithEmptyPicturesAndNoSave) {
    const GameData data;
    EXPECT_TRUE(data.mergeItemImages.empty());
    EXPECT_TRUE(data.puppyImages.empty());
    EXPECT_TRUE(data.mapBuildingImages.empty());
    EXPECT_TRUE(data.mapAreaImages.empty());
    EXPECT_EQ(data.jsonPlayerData, nullptr);
    EXPECT_EQ(data.jsonPlayerDataManager, nullptr);
    EXPECT_TRUE(data.mergeItems.MergeItemsData.empty());
}

TEST(CatalogueLookup, ItemByIdWithinTheList) {
    const GameData data = BuiltInGameData(141);
    // 0 and 140 are the two ends of the 141 items; -1 and 141 below are the nearest ids outside.
    for (int id : {0, 10, 140}) {
        const MergeItem* item = FindMergeItem(data, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->ItemId, id);
    }
    EXPECT_EQ(FindMergeItem(data, -1), nullptr);
    EXPECT_EQ(FindMergeItem(data, 141), nullptr);
}

TEST(CatalogueLookup, MergesFollowTheBranch) {
    const GameData data = BuiltInGameData(141);
    // The tutorial chain: 1 + 1 -> 2, 2 + 2 -> 3.
    EXPECT_EQ(NextItemAfterMerge(data, *FindMergeItem(data, 1)), 2);
    EXPECT_EQ(NextItemAfterMerge(data, *FindMergeItem(data, 2)), 3);
    const MergeItem& toyTrain = *FindMergeItem(data, 21);  // last of the toys
    EXPECT_TRUE(IsLastOfBranch(data, toyTrain));
    // The end of a branch gives no value, so callers must test the result before using it as an
    // item id.
    EXPECT_EQ(NextItemAfterMerge(data, toyTrain), std::nullopt);
    EXPECT_FALSE(IsLastOfBranch(data, *FindMergeItem(data, 20)));
    const MergeTreeElement* branch = FindBranch(data, toyTrain);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->BranchName, "toys");
    EXPECT_EQ(branch->BranchItems.size(), 12u);
}

TEST(CatalogueLookup, AnItemOutsideItsBranchNeverMerges) {
    const GameData data = BuiltInGameData(141);
    // A copy, so the edits below leave the catalogue itself unchanged.
    MergeItem stray = *FindMergeItem(data, 5);
    stray.BranchId = 40;
    EXPECT_EQ(FindBranch(data, stray), nullptr);
    // An item without a branch counts as the last one, which keeps it from merging.
    EXPECT_TRUE(IsLastOfBranch(data, stray));
    stray.BranchId = 0;
    // Adding 1 to this position would give 0, a normal list position, so the negative value has to
    // be refused before stepping on.
    stray.BranchItemId = -1;
    EXPECT_EQ(NextItemAfterMerge(data, stray), std::nullopt);
}

// The number of pictures bounds the starting items, independently of the number of items.
TEST(CatalogueLookup, PicturesAndItemsAreCountedApart) {
    // One picture fewer than the 141 items, so item 140 exists without a picture and the two
    // counts can be told apart.
    const GameData data = BuiltInGameData(140);
    EXPECT_EQ(KnownItemCount(data), 140);
    EXPECT_EQ(data.mergeItems.MergeItemsData.size(), 141u);
    ASSERT_NE(FindMergeItemImage(data, 139), nullptr);
    EXPECT_EQ(*FindMergeItemImage(data, 139), "item_139");
    EXPECT_EQ(FindMergeItemImage(data, 140), nullptr);
    EXPECT_NE(FindMergeItem(data, 140), nullptr);
}

TEST(CatalogueLookup, PuppiesAreasAndBuildingsByPosition) {
    const GameData data = BuiltInGameData(141);
    ASSERT_NE(FindPuppy(data, 4), nullptr);
    EXPECT_EQ(FindPuppy(data, 4)->PuppyId, 4);
    EXPECT_EQ(FindPuppy(data, 5), nullptr);
    ASSERT_NE(FindMapArea(data, 2), nullptr);
    EXPECT_EQ(FindMapArea(data, 2)->MapAreaTitle, "area_2_title");
    const int areas = static_cast<int>(data.map.MapArea.size());
    ASSERT_NE(FindMapArea(data, areas - 1), nullptr);
    EXPECT_EQ(FindMapArea(data, areas), nullptr);
    ASSERT_NE(FindBuilding(data, 0), nullptr);
    EXPECT_EQ(FindBuilding(data, 0)->BuildingName, "tool_shed");
    EXPECT_EQ(FindBuilding(data, 1), nullptr);
}

}  // namespace
}  // namespace wagtide
