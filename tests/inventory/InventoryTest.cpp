#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/inventory/InventorySlotManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide::testing {
namespace {

using Lock = ItemLockStatus;
using Look = InventorySlotManager::Look;

// The board with the real bag and its screen: four save slots, some of them filled.
class InventoryTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        gameData.mergeSettings.PlayerStartingInventorySlots = 4;
        button = root->CreateChild("InventoryButton");
        button->SetSize({160, 160});
        button->AddComponent<engine::Button>();
        bag = BuildInventoryScreen(root, button);
        bag->showBoardFull = [this] { ++boardFullShown; };
        inventoryManager = bag;
    }

    // Loads the board and then the bag over `stored` (item ids, -1 for an empty slot).
    void Load(const std::vector<PlayerDataMergeItem>& board, const std::vector<int>& stored,
              int slots = 4) {
        for (int i = 0; i < slots; ++i) saveManager->AddMergeItemInventorySlot();
        for (int i = 0; i < static_cast<int>(stored.size()); ++i) {
            if (stored[i] >= 0) saveManager->UpdatedPlayerInventorySlot(i, Slot(0, stored[i]));
        }
        // Every panel has its slot in the board list; the unused ones are free.
        std::vector<PlayerDataMergeItem> slotsOfBoard = board;
        for (int panel = static_cast<int>(board.size()); panel < 63; ++panel)
            slotsOfBoard.push_back(Slot(panel, items::kBone0, Lock::Unlocked, true));
        LoadBoard(slotsOfBoard);
        bag->LoadInventory({.jsonPlayerData = Save(),
                            .jsonPlayerDataManager = *saveManager,
                            .gameData = gameData,
                            .mergeGridManager = grid,
                            .currencyManager = currencyManager.get()});
    }

    const std::vector<InventorySlot>& Slots() const { return *Save().PlayerInventorySlots; }
    int StoredCount() const {
        int count = 0;
        for (const InventorySlot& slot : Slots()) count += slot.ContainsItem ? 1 : 0;
        return count;
    }
    // What the screen shows, slot object by slot object ("item_7", "" for empty, "+250").
    std::vector<std::string> Screen() const {
        std::vector<std::string> shown;
        for (const InventorySlotManager* slot : bag->inventorySlots) {
            if (slot->look == Look::Expand) {
                shown.push_back("+" + slot->shownPrice);
            } else {
                shown.push_back(slot->look == Look::Item ? slot->shownImage : "");
            }
        }
        return shown;
    }
    void StoreFrom(int panelId) {
        MergeItemManager* item = ItemOn(panelId);
        ASSERT_NE(item, nullptr);
        dragAndDrop->MergeItemBeginDragEvent(item);
        dragAndDrop->MergeItemDropOnDropEvent(item);
        dragAndDrop->MergeItemEndDragEvent(item);
        FinishAnimations();
    }
    void Tap(int slotObject) {
        bag->inventorySlots.at(slotObject)->InvokeInventoryClickedEvent();
        FinishAnimations();
    }
    // The save as a restart would read it from the file.
    JsonPlayerData SavedOnDisk() {
        JsonPlayerDataManager reader(*files, *clock, random);
        return reader.GetJsonPlayerData();
    }
    std::vector<PlayerDataMergeItem> FullBoard() const {
        std::vector<PlayerDataMergeItem> board;
        for (int panel = 0; panel < 63; ++panel)
            board.push_back(Slot(panel, items::kShell0 + panel % 3));
        return board;
    }

    engine::SceneObject* button = nullptr;
    InventoryManager* bag = nullptr;
    int boardFullShown = 0;
};

TEST_F(InventoryTest, StoringMovesTheItemFromItsPanelIntoTheFirstEmptySlotAndWritesTheSave) {
    PlayerDataMergeItem generator = Slot(10, items::kBasket0);
    generator.TotalSpawnCount = 5;
    generator.CooldownTime = 1234;
    Load({generator, Slot(11, items::kBone1)}, {items::kBone0, -1, items::kBone2});

    StoreFrom(10);

    EXPECT_EQ(ItemOn(10), nullptr);
    ASSERT_TRUE(Slots()[1].ContainsItem);
    const PlayerDataMergeItem& stored = *Slots()[1].InventorySlotMergeItemContained;
    EXPECT_EQ(stored.ItemId, items::kBasket0);
    EXPECT_EQ(stored.TotalSpawnCount, 5);
    EXPECT_EQ(stored.CooldownTime, 1234);
    EXPECT_EQ(stored.PanelId, 10);
    EXPECT_EQ(bag->totalEmptyInventorySlots, 1);
    EXPECT_EQ(sounds.drops, 1);
    ExpectBoardConsistent();

    // On disk the item is in the bag and off the board, never in both.
    const JsonPlayerData disk = SavedOnDisk();
    ASSERT_TRUE(disk.PlayerInventorySlots);
    EXPECT_TRUE((*disk.PlayerInventorySlots)[1].ContainsItem);
    EXPECT_TRUE((*disk.PlayerMergeItems)[0].Disabled);
}

TEST_F(InventoryTest, AFullBagOrAnItemNotYetFreeForTheBagSendsTheItemBack) {
    PlayerDataMergeItem fresh = Slot(12, items::kBone3);
    fresh.TimeUnlocked = false;
    Load({Slot(10, items::kBone1), Slot(11, items::kBone2), fresh},
         {items::kBone0, items::kBone0, items::kBone0, -1});

    StoreFrom(12);
    EXPECT_EQ(ItemIdOn(12), items::kBone3);
    EXPECT_EQ(StoredCount(), 3);

    StoreFrom(10);
    EXPECT_EQ(ItemOn(10), nullptr);
    EXPECT_EQ(StoredCount(), 4);

    const engine::Vec2 buttonAt = button->AnchoredPosition();
    StoreFrom(11);
    EXPECT_EQ(ItemIdOn(11), items::kBone2) << "the full bag sends it back";
    EXPECT_EQ(StoredCount(), 4);
    EXPECT_EQ(button->AnchoredPosition().x, buttonAt.x) << "the punch has settled";
    ExpectBoardConsistent();
}

TEST_F(InventoryTest, TheScreenShowsTheStoredItemsPackedAndSortedByIdThenTheSlotForSale) {
    Load({}, {items::kShell1, -1, items::kCoins0, items::kBone1});
    bag->EnableInventory();
    EXPECT_TRUE(bag->InventoryShown());
    EXPECT_EQ(Screen(), (std::vector<std::string>{"item_1", "item_7", "item_12", "", "+250"}));
    ASSERT_EQ(bag->filledInventorySlots.size(), 3u);
    EXPECT_EQ(bag->filledInventorySlots[0].second, 3);
    EXPECT_EQ(bag->filledInventorySlots[2].second, 0);
    EXPECT_EQ(bag->GetFirstInventorySlot(), bag->inventorySlots.front());
}

TEST_F(InventoryTest, TakingOutPlacesTheItemOnTheFirstEmptyPanelEmptiesItsSlotAndWritesTheSave) {
    // Emptied 50 seconds ago; a cycle recharges in 100.
    PlayerDataMergeItem generator = Slot(0, items::kBasket0);
    generator.TotalSpawnCount = 6;
    generator.CooldownTime = static_cast<std::int64_t>(clock->UnixTime()) - 50;
    Load({Slot(0, items::kBone0), Slot(1, items::kBone0)}, {items::kShell2, -1});
    saveManager->UpdatedPlayerInventorySlot(1, generator);
    bag->EnableInventory();
    // Shown: the generator (id 5) first, then the shell (id 13).
    ASSERT_EQ(Screen()[0], "item_5");

    Tap(0);
    ASSERT_EQ(ItemIdOn(2), items::kBasket0);
    EXPECT_EQ(Record(ItemOn(2)).TotalSpawnCount, 6);
    EXPECT_EQ(Record(ItemOn(2)).CooldownTime, generator.CooldownTime)
        << "its recharge counts the time in the bag";
    EXPECT_FALSE(Slots()[1].ContainsItem);
    EXPECT_EQ(Screen()[0], "");
    EXPECT_EQ(bag->totalEmptyInventorySlots, 3);
    const JsonPlayerData disk = SavedOnDisk();
    EXPECT_FALSE((*disk.PlayerInventorySlots)[1].ContainsItem);
    EXPECT_EQ(std::count_if(disk.PlayerMergeItems->begin(), disk.PlayerMergeItems->end(),
                            [](const PlayerDataMergeItem& r) {
                                return !r.Disabled && r.ItemId == items::kBasket0;
                            }),
              1);

    // The pairs are rebuilt at the next opening: a second tap on that slot object does nothing.
    Tap(0);
    EXPECT_EQ(ActiveCount(), 3);
    EXPECT_EQ(StoredCount(), 1);
    ExpectBoardConsistent();
}

TEST_F(InventoryTest, TakingOutOnAFullBoardKeepsTheItemStoredAndShowsTheBoardIsFull) {
    Load(FullBoard(), {items::kBone4});
    bag->EnableInventory();
    Tap(0);
    EXPECT_TRUE(Slots()[0].ContainsItem);
    EXPECT_EQ(Slots()[0].InventorySlotMergeItemContained->ItemId, items::kBone4);
    EXPECT_EQ(Screen()[0], "item_4");
    EXPECT_EQ(boardFullShown, 1);
    EXPECT_EQ(ActiveCount(), 63);
    ExpectBoardConsistent();

    // Once a panel is free the same tap gives the item back.
    grid->DisableMergeItem(ItemOn(30));
    Tap(0);
    EXPECT_EQ(ItemIdOn(30), items::kBone4);
    EXPECT_FALSE(Slots()[0].ContainsItem);
}

TEST_F(InventoryTest, BuyingASlotTakesItsPriceInCoinsAndTheNextCostsFiftyMore) {
    Load({}, {items::kBone0});
    Save().PlayerCurrentCoins = 600;
    bag->EnableInventory();
    EXPECT_EQ(bag->GetInventoryExpandPrice(), 250);

    Tap(4);
    EXPECT_EQ(Save().PlayerCurrentCoins, 350);
    EXPECT_EQ(Slots().size(), 5u);
    EXPECT_EQ(bag->inventorySlots.size(), 6u);
    EXPECT_EQ(bag->totalEmptyInventorySlots, 4);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"item_0", "", "", "", "", "+300"}));
    EXPECT_EQ(SavedOnDisk().PlayerInventorySlots->size(), 5u);

    Tap(5);
    EXPECT_EQ(Save().PlayerCurrentCoins, 50);
    EXPECT_EQ(Screen().back(), "+350");

    // Too few coins: nothing changes.
    Tap(6);
    EXPECT_EQ(Save().PlayerCurrentCoins, 50);
    EXPECT_EQ(Slots().size(), 6u);
    EXPECT_EQ(bag->inventorySlots.size(), 7u);
    EXPECT_EQ(Screen().back(), "+350");
}

TEST_F(InventoryTest, ThePanelGrowsARowAtATimeUpToItsMostRowsWhileTheContentScrollsOn) {
    Load({}, {});
    Save().PlayerCurrentCoins = 1000000;
    const float row = bag->RowHeight();
    const float base = bag->inventoryPanelBaseHeight;
    const int columns = bag->ColumnCount();
    ASSERT_EQ(columns, 5);
    ASSERT_EQ(bag->maxRowCount, 5);
    EXPECT_FLOAT_EQ(bag->panelHeight, base + row);
    // Buy until the slots (and the slot for sale) fill seven rows.
    while (static_cast<int>(bag->inventorySlots.size()) < 7 * columns) {
        Tap(static_cast<int>(bag->inventorySlots.size()) - 1);
        const int rows = (static_cast<int>(bag->inventorySlots.size()) + columns - 1) / columns;
        ASSERT_FLOAT_EQ(bag->contentHeight, rows * row);
        ASSERT_FLOAT_EQ(bag->panelHeight, base + std::min(rows, 5) * row);
    }
    EXPECT_FLOAT_EQ(bag->panelHeight, base + 5 * row);
    EXPECT_FLOAT_EQ(bag->contentHeight, 7 * row);
    EXPECT_FLOAT_EQ(bag->inventoryPanel->Size().y, bag->panelHeight);
}

TEST_F(InventoryTest, ASaveWithoutSlotsOpensAnEmptyBagThatCanGrow) {
    LoadBoard({});
    Save().PlayerInventorySlots.reset();
    bag->LoadInventory({.jsonPlayerData = Save(),
                        .jsonPlayerDataManager = *saveManager,
                        .gameData = gameData,
                        .mergeGridManager = grid,
                        .currencyManager = currencyManager.get()});
    bag->EnableInventory();
    // Fewer slots than the starting count (a content update raised it): the price never falls
    // below the first slot's.
    EXPECT_EQ(Screen(), (std::vector<std::string>{"+250"}));
    Save().PlayerCurrentCoins = 250;
    Tap(0);
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Save().PlayerCurrentCoins, 0);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"", "+250"}));
}

TEST_F(InventoryTest, ABagTooBigForItsPanelShowsHalfARowMoreToTellItScrolls) {
    const float base = bag->inventoryPanelBaseHeight;
    Load({}, {}, 25);
    EXPECT_FLOAT_EQ(bag->inventoryPanelBaseHeight, base + bag->RowHeight() * 0.5f);
    EXPECT_FLOAT_EQ(bag->panelHeight, bag->inventoryPanelBaseHeight + 5 * bag->RowHeight());
}

}  // namespace
}  // namespace wagtide::testing
