#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

// The board driven through the engine's own pointer events: a finger presses, moves past the
// drag threshold and releases, one frame per step.
class PointerInputTest : public BoardFixture {
  protected:
    engine::SceneObject& PanelObject(int panel) { return panels[panel]->Object(); }
    engine::SceneObject& ItemObject(int panel) { return ItemOn(panel)->Object(); }
    void Settle() { host->RunFor(1.0); }
};

TEST_F(PointerInputTest, DraggingAnItemOntoAnEqualOneMergesThem) {
    LoadBoard({Slot(10, kBone0), Slot(24, kBone0)});
    host->Step();
    host->Drag(ItemObject(10), ItemObject(24));
    Settle();
    EXPECT_EQ(ItemIdOn(24), kBone1);
    EXPECT_FALSE(panels[10]->ContainsMergeItem());
    EXPECT_EQ(selection->GetLastSelectedItem(), ItemOn(24));
    EXPECT_FALSE(dragAndDrop->dragInProgress);
    ExpectBoardConsistent();
}

TEST_F(PointerInputTest, DraggingOntoAnEmptyPanelMovesAndReleasingOffTheBoardSendsBack) {
    LoadBoard({Slot(10, kBone2)});
    host->Step();
    MergeItemManager* item = ItemOn(10);
    host->Drag(ItemObject(10), PanelObject(40));
    Settle();
    EXPECT_EQ(ItemOn(40), item);
    EXPECT_EQ(Record(item).PanelId, 40);

    host->Drag(engine::HeadlessHost::ScreenPointOf(item->Object()), {1060.0f, 1900.0f});
    Settle();
    EXPECT_EQ(ItemOn(40), item);
    EXPECT_EQ(selection->GetLastSelectedItem(), item);
    EXPECT_TRUE(item->BlocksPointer());
    ExpectBoardConsistent();
}

TEST_F(PointerInputTest, LockedItemsStayAndTapsSelectThenUse) {
    LoadBoard({Slot(10, kBone0, Lock::Locked), Slot(11, kCoins0)});
    host->Step();
    host->Drag(ItemObject(10), PanelObject(30));
    Settle();
    EXPECT_EQ(ItemIdOn(10), kBone0);
    EXPECT_FALSE(panels[30]->ContainsMergeItem());

    host->Tap(ItemObject(11));
    EXPECT_EQ(selection->GetLastSelectedItem(), ItemOn(11));
    const int coins = Save().PlayerCurrentCoins;
    host->Tap(ItemObject(11));
    Settle();
    EXPECT_EQ(Save().PlayerCurrentCoins, coins + 5);
    EXPECT_FALSE(panels[11]->ContainsMergeItem());
    ExpectBoardConsistent();
}

TEST_F(PointerInputTest, SellAndUndoButtonsOfTheSelectionPanel) {
    LoadBoard({Slot(10, kBone4), Slot(11, kBone0)});
    host->Step();
    host->Tap(ItemObject(10));
    EXPECT_EQ(selection->GetLastSelectedItem(), ItemOn(10));
    EXPECT_TRUE(selection->selectionSalePanelShown);
    EXPECT_TRUE(selection->selectionButtonPanel->ActiveInHierarchy());
    ASSERT_TRUE(selection->selectionSalePanel->ActiveInHierarchy());
    EXPECT_EQ(selection->selectionSellValueText->Text(), "40");
    host->Tap(*selection->selectionSalePanel->FindChild("SellButton"));
    EXPECT_EQ(Save().PlayerCurrentCoins, 40);
    EXPECT_FALSE(panels[10]->ContainsMergeItem());
    ASSERT_TRUE(selection->selectionUndoSalePanel->ActiveInHierarchy());
    EXPECT_EQ(selection->selectionMergeScreenItemDetailTitleLocalize->Term(),
              "GENERAL/sell_text_undo_title");
    host->Tap(*selection->selectionUndoSalePanel->FindChild("UndoButton"));
    Settle();
    EXPECT_EQ(ItemIdOn(10), kBone4);
    EXPECT_EQ(Save().PlayerCurrentCoins, 0);
    ExpectBoardConsistent();
}

TEST_F(PointerInputTest, ReadyToSpawnButtonPlacesTheFirstWaitingItem) {
    LoadBoard({Slot(0, kBone0), Slot(1, kBone0, Lock::Unlocked, true)});
    readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, kCoins1));
    readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, kBone3));
    host->Step();
    ASSERT_TRUE(readyToSpawnView->readyToSpawnButton->ActiveInHierarchy());
    host->Tap(*readyToSpawnView->readyToSpawnButton);
    Settle();
    EXPECT_EQ(ItemIdOn(1), kCoins1);
    EXPECT_EQ(readyToSpawnView->readyToSpawnButtonImage->Picture(),
              "item_" + std::to_string(kBone3));
    const engine::Vec2 rest = readyToSpawnView->readyToSpawnButton->AnchoredPosition();
    host->Tap(*readyToSpawnView->readyToSpawnButton);
    EXPECT_EQ(readyToSpawnView->fullAnimationsPlayed, 1);
    Settle();
    EXPECT_EQ(readyToSpawnView->readyToSpawnButton->AnchoredPosition(), rest);
    ExpectBoardConsistent();
}

}  // namespace
}  // namespace wagtide::testing
