#include <gtest/gtest.h>

#include <stdexcept>

#include "board/ScriptedRandom.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/catalogue/MergeItems.h"

namespace wagtide {
namespace {

class ItemViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.lightCobwebImages = {"cobweb_light_a", "cobweb_light_b"};
        view.darkerCobwebImages = {"cobweb_dark_a", "cobweb_dark_b"};
        view.lockedImages = {"lock_a"};
        view.random = &random;
        item.mergeItemViewManager = &view;
        data.ItemId = 3;
    }

    testing::ScriptedRandom random;
    MergeItemViewManager view;
    MergeItemManager item;
    // The item keeps a reference to this entry, not a copy, so it has to stay alive as long as the
    // item uses it.
    MergeItem data;
};

TEST_F(ItemViewTest, CobwebsAlternateLightAndDarkByPanel) {
    struct Case {
        int panel;
        const char* image;
    };
    for (const Case& c : {Case{0, "cobweb_light_a"}, Case{1, "cobweb_dark_a"},
                          Case{7, "cobweb_dark_a"}, Case{8, "cobweb_light_a"}}) {
        item.SetMergeItemData(4, "item_3", ItemLockStatus::Cobweb, data, c.panel);
        EXPECT_EQ(view.cobwebImage, c.image) << c.panel;
        EXPECT_TRUE(view.cobwebOverlayShown);
        EXPECT_TRUE(view.itemImageShown);
        EXPECT_FALSE(view.lockedOverlayShown);
        EXPECT_EQ(view.imageColor, view.mergeItemImageCobwebColor);
    }
    random.Push(1);
    item.SetMergeItemData(4, "item_3", ItemLockStatus::Cobweb, data, 2);
    EXPECT_EQ(view.cobwebImage, "cobweb_light_b");
}

TEST_F(ItemViewTest, LockedHidesThePictureUnderTheLockedOverlay) {
    item.SetMergeItemData(4, "item_3", ItemLockStatus::Locked, data, 5);
    EXPECT_EQ(view.image, "item_3");
    EXPECT_FALSE(view.itemImageShown);
    EXPECT_TRUE(view.lockedOverlayShown);
    EXPECT_EQ(view.lockedImage, "lock_a");
    EXPECT_FALSE(view.cobwebOverlayShown);
    EXPECT_EQ(view.imageColor, view.mergeItemImageLockedColor);

    item.SetMergeItemData(4, "item_3", ItemLockStatus::Unlocked, data, 5);
    EXPECT_TRUE(view.itemImageShown);
    EXPECT_FALSE(view.lockedOverlayShown);
    EXPECT_FALSE(view.cobwebOverlayShown);
    EXPECT_EQ(view.imageColor, view.mergeItemImageUnLockedColor);
    EXPECT_EQ(item.playerDataMergeItemIndex, 4);
    EXPECT_EQ(&item.GetMergeItemData(), &data);
}

TEST_F(ItemViewTest, StatesOutsideTheirRangeAreRejected) {
    EXPECT_THROW(item.SetMergeItemData(0, "item_3", static_cast<ItemLockStatus>(7), data, 0),
                 std::out_of_range);
    EXPECT_THROW(item.SetItemInteractState(static_cast<MergeItemInteractState>(4), false),
                 std::out_of_range);
}

TEST_F(ItemViewTest, InteractStatesDriveTheSelectionFrame) {
    item.SetItemInteractState(MergeItemInteractState::Selected, true);
    EXPECT_TRUE(view.selectionFrameShown);
    item.SetItemInteractState(MergeItemInteractState::Dragged, false);
    EXPECT_FALSE(view.selectionFrameShown);
    item.SetItemInteractState(MergeItemInteractState::Selected, false);
    item.SetItemInteractState(MergeItemInteractState::Deselected, false);
    EXPECT_FALSE(view.selectionFrameShown);
}

TEST_F(ItemViewTest, ClockReplacesTheEnergyIconAndFillsBelowOne) {
    item.EnableClock(true);
    EXPECT_TRUE(item.clockEnabled);
    EXPECT_TRUE(view.clockShown);
    EXPECT_FALSE(view.energyIconShown);
    item.SetClock(0.25f, 15, 99);
    EXPECT_FLOAT_EQ(view.clockFill, 0.25f);
    item.SetClock(1.5f, 15, 99);
    EXPECT_FLOAT_EQ(view.clockFill, 0.25f);
    item.EnableClock(false);
    EXPECT_FALSE(view.clockShown);
    EXPECT_TRUE(view.energyIconShown);
}

TEST_F(ItemViewTest, DisablingHidesEverythingAndResetsTheObject) {
    item.SetMergeItemData(4, "item_3", ItemLockStatus::Unlocked, data, 5);
    item.SetItemInteractState(MergeItemInteractState::Selected, false);
    item.EnableClock(true);
    item.SetBlocksPointer(false);
    item.SetScale(1.2f);
    item.DisableMergeItem();
    EXPECT_FALSE(item.IsActive());
    EXPECT_FALSE(view.selectionFrameShown);
    EXPECT_FALSE(view.clockShown);
    EXPECT_FALSE(view.energyIconShown);
    EXPECT_FALSE(item.clockEnabled);
    EXPECT_TRUE(item.BlocksPointer());
    EXPECT_FLOAT_EQ(item.GetScale(), 1.0f);
}

}  // namespace
}  // namespace wagtide
