#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/scene/SceneObject.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/board/SelectionManager.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

// Drives the drag-and-drop manager in the order the event system raises a drag: begin, moves,
// the drop on what lies under the pointer (if anything), end.
class DragAndDropTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        inventoryDrop = root->CreateChild("Inventory")->AddComponent<DropPanelEventHandler>();
        puppyDrop = root->CreateChild("Puppy")->AddComponent<DropPanelEventHandler>();
    }

    template <class Drop>
    void Drag(MergeItemManager* item, Drop drop) {
        dragAndDrop->MergeItemBeginDragEvent(item);
        dragAndDrop->SetItemDragged(item, {30.0f, 40.0f});
        dragAndDrop->SetItemDragged(item, {30.0f, 40.0f});
        drop();
        dragAndDrop->MergeItemEndDragEvent(item);
    }
    void DragToPanel(MergeItemManager* item, int panel) {
        Drag(item, [&] { dragAndDrop->MergeItemDropOnPanelEvent(item, panels[panel]); });
    }
    void DragOnto(MergeItemManager* item, MergeItemManager* target) {
        Drag(item, [&] { dragAndDrop->MergeItemDropOnAnotherMergeItemEvent(item, target); });
    }
    void ExpectBackOnItsPanelAndSelected(MergeItemManager* item, int panel) {
        FinishAnimations();
        EXPECT_EQ(ItemOn(panel), item);
        EXPECT_EQ(Record(item).PanelId, panel);
        EXPECT_EQ(selection->GetLastSelectedItem(), item);
        EXPECT_TRUE(item->BlocksPointer());
        EXPECT_FLOAT_EQ(item->GetScale(), 1.0f);
        EXPECT_FALSE(dragAndDrop->dragInProgress);
        ExpectBoardConsistent();
    }
};

TEST_F(DragAndDropTest, DraggingFollowsThePointerWithoutBlockingIt) {
    LoadBoard({Slot(3, kBone0)});
    MergeItemManager* item = ItemOn(3);
    const engine::Vec2 start = item->GetPosition();
    dragAndDrop->MergeItemBeginDragEvent(item);
    EXPECT_TRUE(dragAndDrop->dragInProgress);
    EXPECT_FALSE(item->BlocksPointer());
    FinishAnimations();
    EXPECT_FLOAT_EQ(item->GetScale(), 1.2f);
    dragAndDrop->SetItemDragged(item, {10.0f, -20.0f});
    dragAndDrop->SetItemDragged(item, {5.0f, 5.0f});
    EXPECT_NEAR(item->GetPosition().x, start.x + 15.0f, 0.01f);
    EXPECT_NEAR(item->GetPosition().y, start.y - 15.0f, 0.01f);
    dragAndDrop->MergeItemEndDragEvent(item);
    ExpectBackOnItsPanelAndSelected(item, 3);
}

TEST_F(DragAndDropTest, DropsThatMoveOrMerge) {
    LoadBoard({Slot(3, kBone0), Slot(4, kBone0), Slot(5, kBone2)});
    MergeItemManager* a = ItemOn(3);
    DragToPanel(a, 20);
    EXPECT_EQ(ItemOn(20), a);
    EXPECT_FALSE(dragAndDrop->successfulDrag);
    DragOnto(ItemOn(4), a);
    EXPECT_EQ(ItemIdOn(20), kBone1);
    EXPECT_FALSE(panels[4]->ContainsMergeItem());
    EXPECT_EQ(selection->GetLastSelectedItem(), a);
    ExpectBoardConsistent();
}

TEST_F(DragAndDropTest, RefusedDropsSendTheItemBack) {
    struct Case {
        const char* name;
        ItemLockStatus targetLock;
        bool ontoItself;
        bool ontoOwnPanel;
        bool overNothing;
    };
    for (const Case& c :
         {Case{"onto a locked item of the same id", Lock::Locked, false, false, false},
          Case{"onto itself", Lock::Unlocked, true, false, false},
          Case{"onto its own panel", Lock::Unlocked, false, true, false},
          Case{"released over nothing", Lock::Unlocked, false, false, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LoadBoard({Slot(10, kBone0), Slot(11, kBone0, c.targetLock)});
        MergeItemManager* item = ItemOn(10);
        if (c.ontoItself) {
            DragOnto(item, item);
        } else if (c.ontoOwnPanel) {
            DragToPanel(item, 10);
        } else if (c.overNothing) {
            Drag(item, [] {});
        } else {
            DragOnto(item, ItemOn(11));
        }
        ExpectBackOnItsPanelAndSelected(item, 10);
        EXPECT_EQ(ItemIdOn(11), kBone0);
    }
}

TEST_F(DragAndDropTest, LockedAndCobwebItemsDoNotMove) {
    LoadBoard({Slot(10, kBone0, Lock::Locked), Slot(11, kBone0, Lock::Cobweb), Slot(12, kBone0)});
    for (int panel : {10, 11}) {
        MergeItemManager* item = ItemOn(panel);
        const engine::Vec2 start = item->GetPosition();
        dragAndDrop->MergeItemBeginDragEvent(item);
        EXPECT_FALSE(dragAndDrop->dragInProgress);
        dragAndDrop->SetItemDragged(item, {50.0f, 50.0f});
        EXPECT_EQ(item->GetPosition(), start);
        dragAndDrop->MergeItemDropOnAnotherMergeItemEvent(item, ItemOn(12));
        dragAndDrop->MergeItemDropOnPanelEvent(item, panels[30]);
        dragAndDrop->MergeItemEndDragEvent(item);
        EXPECT_EQ(ItemOn(panel), item);
        EXPECT_TRUE(item->BlocksPointer());
        EXPECT_EQ(selection->GetLastSelectedItem(), nullptr);
    }
    EXPECT_EQ(ItemIdOn(12), kBone0);
    ExpectBoardConsistent();
}

TEST_F(DragAndDropTest, InventoryTakesTimeUnlockedItemsWhileItHasRoom) {
    PlayerDataMergeItem waiting = Slot(12, kBone1);
    waiting.TimeUnlocked = false;
    LoadBoard({Slot(10, kBone0), Slot(11, kBone2), waiting});
    selection->SetItemSelected(ItemOn(10));
    Drag(ItemOn(10), [&] { inventoryDrop->panelDropEvent.Invoke(ItemOn(10)); });
    EXPECT_FALSE(panels[10]->ContainsMergeItem());
    ASSERT_EQ(inventory.stored.size(), 1u);
    EXPECT_EQ(inventory.stored[0].ItemId, kBone0);
    EXPECT_EQ(selection->DisplayedTitle(), "[GENERAL/item_select_header]");
    EXPECT_EQ(sounds.drops, 1);

    MergeItemManager* notYet = ItemOn(12);
    Drag(notYet, [&] { inventoryDrop->panelDropEvent.Invoke(notYet); });
    ExpectBackOnItsPanelAndSelected(notYet, 12);

    inventory.accept = false;
    MergeItemManager* full = ItemOn(11);
    Drag(full, [&] { inventoryDrop->panelDropEvent.Invoke(full); });
    ExpectBackOnItsPanelAndSelected(full, 11);
    EXPECT_EQ(inventory.stored.size(), 1u);
}

TEST_F(DragAndDropTest, AnItemNoQuestNeedsGoesBackFromThePuppy) {
    LoadBoard({Slot(10, kBone0)});
    MergeItemManager* item = ItemOn(10);
    Drag(item, [&] { puppyDrop->panelDropEvent.Invoke(item); });
    ExpectBackOnItsPanelAndSelected(item, 10);
}

TEST_F(DragAndDropTest, FirstTapSelectsAndTheNextUsesTheItem) {
    LoadBoard({Slot(10, kCoins0), Slot(11, kBone0, Lock::Cobweb), Slot(12, kBone0)});
    MergeItemManager* coins = ItemOn(10);
    dragAndDrop->MergeItemSelectEvent(coins);
    EXPECT_EQ(selection->GetLastSelectedItem(), coins);
    EXPECT_TRUE(coins->mergeItemViewManager->selectionFrameShown);
    EXPECT_TRUE(panels[10]->ContainsMergeItem());

    dragAndDrop->MergeItemSelectEvent(ItemOn(11));
    EXPECT_EQ(selection->GetLastSelectedItem(), coins) << "a cobweb tap changes nothing";

    const int before = Save().PlayerCurrentCoins;
    dragAndDrop->MergeItemSelectEvent(coins);
    EXPECT_EQ(Save().PlayerCurrentCoins, before + 5);
    EXPECT_FALSE(panels[10]->ContainsMergeItem());

    // The freed object comes back as a new item: it needs its own first tap.
    ASSERT_TRUE(grid->AddMergeItemToGridRandomPositionLinear(Slot(0, kCoins0), false, {}));
    ASSERT_EQ(ItemOn(0), coins);
    dragAndDrop->MergeItemSelectEvent(coins);
    EXPECT_TRUE(panels[0]->ContainsMergeItem());
    EXPECT_EQ(selection->GetLastSelectedItem(), coins);
    ExpectBoardConsistent();
}

}  // namespace
}  // namespace wagtide::testing
