#include <gtest/gtest.h>

#include <stdexcept>

#include "board/ScriptedRandom.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputGroup.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/catalogue/MergeItems.h"

namespace wagtide {
namespace {

class ItemViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject* object = engine::SceneObject::Create("item");
        item_ = object->AddComponent<MergeItemManager>();
        view_ = object->AddComponent<MergeItemViewManager>();
        item_->canvasGroup = object->AddComponent<engine::InputGroup>();
        view_->lightCobwebImages = {"cobweb_light_a", "cobweb_light_b"};
        view_->darkerCobwebImages = {"cobweb_dark_a", "cobweb_dark_b"};
        view_->lockedImages = {"lock_a"};
        view_->random = &random;
        item_->mergeItemViewManager = view_;
        data.ItemId = 3;
    }
    void TearDown() override { engine::Scenes().Reset(); }

    testing::ScriptedRandom random;
    MergeItemManager* item_ = nullptr;
    MergeItemViewManager* view_ = nullptr;
    MergeItem data;
};

TEST_F(ItemViewTest, CobwebsAlternateLightAndDarkByPanel) {
    struct Case {
        int panel;
        const char* image;
    };
    for (const Case& c : {Case{0, "cobweb_light_a"}, Case{1, "cobweb_dark_a"},
                          Case{7, "cobweb_dark_a"}, Case{8, "cobweb_light_a"}}) {
        item_->SetMergeItemData(4, "item_3", ItemLockStatus::Cobweb, data, c.panel);
        EXPECT_EQ(view_->cobwebImage, c.image) << c.panel;
        EXPECT_TRUE(view_->cobwebOverlayShown);
        EXPECT_TRUE(view_->itemImageShown);
        EXPECT_FALSE(view_->lockedOverlayShown);
        EXPECT_EQ(view_->imageColor, view_->mergeItemImageCobwebColor);
    }
    random.Push(1);
    item_->SetMergeItemData(4, "item_3", ItemLockStatus::Cobweb, data, 2);
    EXPECT_EQ(view_->cobwebImage, "cobweb_light_b");
}

TEST_F(ItemViewTest, LockedHidesThePictureUnderTheLockedOverlay) {
    item_->SetMergeItemData(4, "item_3", ItemLockStatus::Locked, data, 5);
    EXPECT_EQ(view_->image, "item_3");
    EXPECT_FALSE(view_->itemImageShown);
    EXPECT_TRUE(view_->lockedOverlayShown);
    EXPECT_EQ(view_->lockedImage, "lock_a");
    EXPECT_FALSE(view_->cobwebOverlayShown);
    EXPECT_EQ(view_->imageColor, view_->mergeItemImageLockedColor);

    item_->SetMergeItemData(4, "item_3", ItemLockStatus::Unlocked, data, 5);
    EXPECT_TRUE(view_->itemImageShown);
    EXPECT_FALSE(view_->lockedOverlayShown);
    EXPECT_FALSE(view_->cobwebOverlayShown);
    EXPECT_EQ(view_->imageColor, view_->mergeItemImageUnLockedColor);
    EXPECT_EQ(item_->playerDataMergeItemIndex, 4);
    EXPECT_EQ(&item_->GetMergeItemData(), &data);
}

TEST_F(ItemViewTest, StatesOutsideTheirRangeAreRejected) {
    EXPECT_THROW(item_->SetMergeItemData(0, "item_3", static_cast<ItemLockStatus>(7), data, 0),
                 std::out_of_range);
    EXPECT_THROW(item_->SetItemInteractState(static_cast<MergeItemInteractState>(4), false),
                 std::out_of_range);
}

TEST_F(ItemViewTest, InteractStatesDriveTheSelectionFrame) {
    item_->SetItemInteractState(MergeItemInteractState::Selected, true);
    EXPECT_TRUE(view_->selectionFrameShown);
    item_->SetItemInteractState(MergeItemInteractState::Dragged, false);
    EXPECT_FALSE(view_->selectionFrameShown);
    item_->SetItemInteractState(MergeItemInteractState::Selected, false);
    item_->SetItemInteractState(MergeItemInteractState::Deselected, false);
    EXPECT_FALSE(view_->selectionFrameShown);
}

TEST_F(ItemViewTest, ClockReplacesTheEnergyIconAndFillsBelowOne) {
    item_->EnableClock(true);
    EXPECT_TRUE(item_->clockEnabled);
    EXPECT_TRUE(view_->clockShown);
    EXPECT_FALSE(view_->energyIconShown);
    item_->SetClock(0.25f, 15, 99);
    EXPECT_FLOAT_EQ(view_->clockFillAmount, 0.25f);
    item_->SetClock(1.5f, 15, 99);
    EXPECT_FLOAT_EQ(view_->clockFillAmount, 0.25f);
    item_->EnableClock(false);
    EXPECT_FALSE(view_->clockShown);
    EXPECT_TRUE(view_->energyIconShown);
}

TEST_F(ItemViewTest, DisablingHidesEverythingAndResetsTheObject) {
    item_->SetMergeItemData(4, "item_3", ItemLockStatus::Unlocked, data, 5);
    item_->SetItemInteractState(MergeItemInteractState::Selected, false);
    item_->EnableClock(true);
    item_->SetBlocksPointer(false);
    item_->SetScale(1.2f);
    item_->DisableMergeItem();
    EXPECT_FALSE(item_->IsActive());
    EXPECT_FALSE(view_->selectionFrameShown);
    EXPECT_FALSE(view_->clockShown);
    EXPECT_FALSE(view_->energyIconShown);
    EXPECT_FALSE(item_->clockEnabled);
    EXPECT_TRUE(item_->BlocksPointer());
    EXPECT_FLOAT_EQ(item_->GetScale(), 1.0f);
}

}  // namespace
}  // namespace wagtide
