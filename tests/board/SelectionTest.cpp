#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemTerms.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

using namespace items;
using Lock = ItemLockStatus;

class SelectionTest : public BoardFixture {};

TEST_F(SelectionTest, BaseTextsWithNothingSelected) {
    LoadBoard({Slot(0, kBone2)});
    EXPECT_EQ(selection->DisplayedTitle(), "[GENERAL/item_select_header]");
    EXPECT_EQ(selection->DisplayedBody(), "[GENERAL/item_select_body]");
    EXPECT_FALSE(selection->selectionButtonPanelShown);
    EXPECT_FALSE(selection->selectionMergeItemPanelShown);
    EXPECT_EQ(selection->bodyAlignment, SelectionManager::BodyAlignment::TopLeft);
}

TEST_F(SelectionTest, SelectedItemShowsItsNameLevelAndSellValue) {
    struct Case {
        int itemId;
        const char* title;
        const char* body;
        const char* value;
    };
    for (const Case& c :
         {Case{kBone2, "[MERGEITEMS/b00_i02_title]", "[GENERAL/level] 3", "5"},
          Case{kBone4, "[MERGEITEMS/b00_i04_title]", "[GENERAL/level] 5 [GENERAL/max_level]", "40"},
          Case{kShell0, "[MERGEITEMS/b14_i00_title]", "[GENERAL/level] 1", "1"}}) {
        TearDown();
        SetUp();
        LoadBoard({Slot(0, c.itemId)});
        selection->SetItemSelected(ItemOn(0));
        EXPECT_EQ(selection->DisplayedTitle(), c.title);
        EXPECT_EQ(selection->DisplayedBody(), c.body);
        EXPECT_EQ(selection->shownSellValue, c.value);
        EXPECT_TRUE(selection->selectionSalePanelShown);
        EXPECT_FALSE(selection->selectionUndoSalePanelShown);
        EXPECT_TRUE(selection->selectionButtonPanelShown);
        EXPECT_EQ(selection->shownItemImage, "item_" + std::to_string(c.itemId));
        EXPECT_EQ(selection->bodyAlignment, SelectionManager::BodyAlignment::MidlineLeft);
    }
}

TEST_F(SelectionTest, GeneratorsAreSoldFromLevelTen) {
    for (int level : {9, 10}) {
        TearDown();
        SetUp();
        LoadBoard({Slot(0, kBasket0)});
        Save().PlayerCurrentLevel = level;
        selection->SetItemSelected(ItemOn(0));
        EXPECT_EQ(selection->selectionSalePanelShown, level >= 10) << level;
    }
}

TEST_F(SelectionTest, SellAndUndoWithEnoughCoins) {
    LoadBoard({Slot(6, kBone4), Slot(7, kBone0)});
    selection->SetItemSelected(ItemOn(6));
    selection->SellItem();
    EXPECT_EQ(Save().PlayerCurrentCoins, 40);
    EXPECT_FALSE(panels[6]->ContainsMergeItem());
    EXPECT_TRUE(selection->selectionUndoSalePanelShown);
    EXPECT_FALSE(selection->selectionSalePanelShown);
    EXPECT_EQ(selection->DisplayedTitle(), "[GENERAL/sell_text_undo_title]");
    EXPECT_EQ(selection->DisplayedBody(), "[GENERAL/sell_text_undo_body]");

    selection->SellItem();
    EXPECT_EQ(Save().PlayerCurrentCoins, 40) << "nothing on the board is selected";

    selection->UndoSale();
    EXPECT_EQ(Save().PlayerCurrentCoins, 0);
    EXPECT_EQ(ItemIdOn(6), kBone4);
    EXPECT_EQ(selection->GetLastSelectedItem(), ItemOn(6));
    EXPECT_TRUE(selection->selectionSalePanelShown);
    EXPECT_FALSE(selection->selectionUndoSalePanelShown);
    selection->UndoSale();
    EXPECT_EQ(ActiveCount(), 2) << "only one undo per sale";
    ExpectBoardConsistent();
}

TEST_F(SelectionTest, UndoWithoutTheCoinsKeepsTheItemSold) {
    LoadBoard({Slot(6, kBone4)});
    selection->SetItemSelected(ItemOn(6));
    selection->SellItem();
    ASSERT_TRUE(currencyManager->DecreaseCoinsValue(30));
    selection->UndoSale();
    EXPECT_EQ(Save().PlayerCurrentCoins, 10);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_TRUE(selection->selectionUndoSalePanelShown) << "the undo stays offered";
    currencyManager->IncreaseCoinsValue(30);
    selection->UndoSale();
    EXPECT_EQ(ItemIdOn(6), kBone4);
    EXPECT_EQ(Save().PlayerCurrentCoins, 0);
    ExpectBoardConsistent();
}

TEST_F(SelectionTest, UndoIsOfferedOnlyWhileItsAreaIsShown) {
    LoadBoard({Slot(6, kBone4), Slot(7, kBone1)});
    selection->SetItemSelected(ItemOn(6));
    selection->SellItem();
    grid->MergeItemDroppedOnEmptyPanel(ItemOn(7), panels[6]);
    EXPECT_FALSE(selection->selectionUndoSalePanelShown) << "the move selected the other item";
    selection->UndoSale();
    EXPECT_EQ(ItemIdOn(6), kBone1);
    EXPECT_EQ(Save().PlayerCurrentCoins, 40);
}

TEST_F(SelectionTest, UndoTakesThePanelBackAndQueuesTheNewcomer) {
    LoadBoard({Slot(0, kBone4), Slot(1, kBone2)});
    selection->SetItemSelected(ItemOn(0));
    selection->SellItem();
    readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, kBone1));
    readyToSpawn->AddReadyToSpawnItemToGrid();
    ASSERT_EQ(ItemIdOn(0), kBone1);
    ASSERT_TRUE(Queue().empty());
    selection->UndoSale();
    EXPECT_EQ(ItemIdOn(0), kBone4);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].ItemId, kBone1);
    EXPECT_TRUE(readyToSpawnView->readyToSpawnButtonShown);
    ExpectBoardConsistent();
}

TEST_F(SelectionTest, PanelReturnsToBaseWhenTheSelectedItemLeaves) {
    LoadBoard({Slot(6, kBone2), Slot(7, kBone3)});
    selection->SetItemSelected(ItemOn(6));
    grid->DisableMergeItemById(kBone2, 1, Lock::Unlocked);
    EXPECT_EQ(selection->DisplayedTitle(), "[GENERAL/item_select_header]");
    EXPECT_EQ(selection->GetLastSelectedItem(), nullptr);
    selection->SellItem();
    EXPECT_EQ(Save().PlayerCurrentCoins, 0);

    selection->SetItemSelected(ItemOn(7));
    grid->DisableMergeItemById(kBone2, 1, Lock::Unlocked);
    EXPECT_EQ(selection->GetLastSelectedItem(), ItemOn(7)) << "other items leaving change nothing";
}

TEST_F(SelectionTest, SpeedupIsOfferedOnlyForAnEmptyGeneratorWithAPrice) {
    PlayerDataMergeItem empty = Slot(0, kBasket0, Lock::Unlocked, false, 6);
    empty.CooldownTime = clock->UnixSeconds();
    LoadBoard({empty, Slot(1, kBone0), Slot(2, kBasket0)});
    Save().PlayerCurrentLevel = 12;

    selection->SetItemSelected(ItemOn(1));
    EXPECT_FALSE(selection->speedupPanelShown);
    selection->SetItemSelected(ItemOn(0));
    ASSERT_TRUE(selection->speedupPanelShown);
    EXPECT_EQ(selection->shownSpeedupValue, std::to_string(selection->speedupCost));
    EXPECT_GT(selection->speedupCost, 0);

    Save().PlayerCurrentGems = 0;
    selection->SpeedupTime();
    EXPECT_EQ(Record(ItemOn(0)).TotalSpawnCount, 6) << "too few gems";

    Save().PlayerCurrentGems = 100;
    const int price = selection->speedupCost;
    selection->SpeedupTime();
    EXPECT_EQ(Save().PlayerCurrentGems, 100 - price);
    EXPECT_EQ(Record(ItemOn(0)).TotalSpawnCount, 0);
    EXPECT_FALSE(selection->speedupPanelShown);
    selection->SpeedupTime();
    EXPECT_EQ(Save().PlayerCurrentGems, 100 - price) << "no price, no gems taken";
}

TEST_F(SelectionTest, SpeedupPriceFollowsTheClockWhileTheSelectionStays) {
    PlayerDataMergeItem empty = Slot(0, kBasket0, Lock::Unlocked, false, 6);
    empty.CooldownTime = clock->UnixSeconds();
    LoadBoard({empty});
    Save().PlayerCurrentGems = 1000;
    selection->SetItemSelected(ItemOn(0));
    ASSERT_TRUE(selection->speedupPanelShown);
    const int first = selection->speedupCost;

    // Each second the price shown is the price a press would take then.
    bool dropped = false;
    for (int second = 0; second < 900 && selection->speedupPanelShown; ++second) {
        host->RunFor(1.0, 0.25);
        const std::string shown = selection->shownSpeedupValue;
        const int showing = std::stoi(shown);
        selection->CheckSpeedupPanel();
        if (!selection->speedupPanelShown) break;
        ASSERT_EQ(shown, std::to_string(selection->speedupCost)) << "after " << second + 1 << " s";
        EXPECT_LE(showing, first);
        dropped = dropped || showing < first;
    }
    EXPECT_TRUE(dropped) << "the price falls as the recharge goes on";
}

TEST_F(SelectionTest, UnsellableGeneratorStillRefreshesItsSpeedup) {
    PlayerDataMergeItem empty = Slot(0, kBasket0, Lock::Unlocked, false, 6);
    empty.CooldownTime = clock->UnixSeconds();
    LoadBoard({empty, Slot(1, kBasket0)});
    selection->SetItemSelected(ItemOn(0));
    ASSERT_TRUE(selection->speedupPanelShown);
    selection->SetItemSelected(ItemOn(1));
    EXPECT_FALSE(selection->selectionSalePanelShown);
    EXPECT_FALSE(selection->speedupPanelShown) << "no old price left on screen";
}

}  // namespace
}  // namespace wagtide::testing
