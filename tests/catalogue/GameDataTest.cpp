#include "game/catalogue/GameData.h"

#include <gtest/gtest.h>

#include <string>

namespace wagtide {
namespace {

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

}  // namespace
}  // namespace wagtide
