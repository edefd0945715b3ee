#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/BoardFixture.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/inventory/InventorySlotManager.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide::testing {
namespace {

using Lock = ItemLockStatus;

// Thousands of seeded random actions on a board; after each one every invariant of the board
// model must still hold.
class BoardIntegrityTest : public BoardFixture {
  protected:
    int Pick(int count) { return chaos.Range(0, count); }
    // Half of the items are Unlocked, the rest Cobweb or Locked.
    ItemLockStatus AnyLock() { return static_cast<ItemLockStatus>(std::min(Pick(4), 2)); }
    MergeItemManager* AnyObject() {
        return grid->mergeItems[Pick(static_cast<int>(grid->mergeItems.size()))];
    }
    MergeItemManager* AnyItemOnBoard(bool preferUnlocked = false) {
        MergeItemManager* found = nullptr;
        for (int tries = 0; tries < 200; ++tries) {
            MergeItemManager* item = ItemOn(Pick(63));
            if (!item) continue;
            found = item;
            if (!preferUnlocked || Record(item).ItemLockStatus == Lock::Unlocked) return item;
        }
        return found;
    }

    std::string Act() {
        switch (Pick(15)) {
            case 0:
            case 12:
            case 13:
            case 14: {  // drag to a panel; an occupied panel receives the drop on its item
                MergeItemManager* item = AnyItemOnBoard(Pick(4) != 0);
                if (!item) return "no item to drag";
                int panel = Pick(63);
                if (Pick(2) == 0) {
                    // Most drops aim at an equal item, so merges happen often.
                    for (int p = 0; p < 63; ++p) {
                        if (ItemOn(p) && ItemOn(p) != item && ItemIdOn(p) == Record(item).ItemId) {
                            panel = p;
                            break;
                        }
                    }
                }
                dragAndDrop->MergeItemBeginDragEvent(item);
                dragAndDrop->SetItemDragged(item, {12.0f, -7.0f});
                if (MergeItemManager* under = ItemOn(panel); under && under != item) {
                    dragAndDrop->MergeItemDropOnAnotherMergeItemEvent(item, under);
                } else {
                    dragAndDrop->MergeItemDropOnPanelEvent(item, panels[panel]);
                }
                dragAndDrop->MergeItemEndDragEvent(item);
                return "drag to panel " + std::to_string(panel);
            }
            case 1: {  // released over nothing
                MergeItemManager* item = AnyItemOnBoard();
                if (!item) return "no item to drag";
                dragAndDrop->MergeItemBeginDragEvent(item);
                dragAndDrop->SetItemDragged(item, {300.0f, 300.0f});
                dragAndDrop->MergeItemEndDragEvent(item);
                return "drag over nothing";
            }
            case 2:
                grid->AddMergeItemToGridRandomPositionLinear(
                    Slot(0, Pick(items::kCount), AnyLock()), Pick(2) == 0, {});
                return "place on first empty panel";
            case 3: {
                const int panel = Pick(63);
                grid->AddMergeItemToGridOnSpecificPanelId(
                    panel, Slot(0, Pick(items::kCount), AnyLock()), false, {});
                return "place on panel " + std::to_string(panel);
            }
            case 4:
            case 11:
                grid->DisableMergeItem(AnyObject());
                return "remove an object (maybe free already)";
            case 5:
                grid->DisableMergeItemById(Pick(items::kCount), Pick(4), AnyLock());
                return "remove by id";
            case 6: {  // taps: select, then use
                MergeItemManager* item = AnyItemOnBoard();
                if (!item) return "no item to tap";
                Save().PlayerCurrentEnergy = 50;
                dragAndDrop->MergeItemSelectEvent(item);
                if (Pick(2) == 0) dragAndDrop->MergeItemSelectEvent(item);
                return "tap";
            }
            case 7:
                Save().PlayerCurrentLevel = 12;
                Save().PlayerCurrentCoins = Pick(2) == 0 ? 0 : 1000;
                if (Pick(2) == 0) {
                    selection->SellItem();
                    return "sell";
                }
                selection->UndoSale();
                return "undo";
            case 8:
                if (Pick(3) == 0)
                    readyToSpawn->AddMergeItemToReadyToSpawn(Slot(0, Pick(items::kCount)));
                readyToSpawn->AddReadyToSpawnItemToGrid();
                return "ready-to-spawn button";
            case 9:
                return InventoryMove();
            default: {
                MergeItemManager* item = AnyItemOnBoard();
                clock->Advance(Pick(400));
                if (item) timeManager->ReplenishOneCycle(item);
                Save().PlayerCurrentGems = 1000;
                selection->SpeedupTime();
                return "time passes, speed-up";
            }
        }
    }

    // The bag: storing, opening, taking out, buying a slot. Items move between the board and the
    // bag and are never in both or lost on the way.
    std::string InventoryMove() {
        const int before = ActiveCount() + StoredCount();
        const int storedBefore = StoredCount();
        std::string move;
        switch (Pick(4)) {
            case 0: {
                MergeItemManager* item = AnyItemOnBoard();
                if (!item) return "no item for the inventory";
                dragAndDrop->MergeItemBeginDragEvent(item);
                dragAndDrop->MergeItemDropOnDropEvent(item);
                dragAndDrop->MergeItemEndDragEvent(item);
                move = "drop on the inventory";
                break;
            }
            case 1:
                bag->EnableInventory();
                move = "open the inventory";
                break;
            case 2: {
                const int slot = Pick(static_cast<int>(bag->inventorySlots.size()));
                if (slot == static_cast<int>(bag->inventorySlots.size()) - 1) return "no tap";
                bag->inventorySlots[slot]->InvokeInventoryClickedEvent();
                move = "take slot " + std::to_string(slot) + " out";
                break;
            }
            default:
                if (Save().PlayerInventorySlots->size() >= 12) return "bag big enough";
                Save().PlayerCurrentCoins = Pick(2) == 0 ? 0 : 1000;
                bag->inventorySlots.back()->InvokeInventoryClickedEvent();
                move = "buy a slot";
                break;
        }
        EXPECT_EQ(ActiveCount() + StoredCount(), before) << move;
        int empty = 0;
        for (const InventorySlot& slot : *Save().PlayerInventorySlots)
            empty += slot.ContainsItem ? 0 : 1;
        EXPECT_EQ(bag->totalEmptyInventorySlots, empty) << move;
        ++inventoryMoves;
        if (StoredCount() > storedBefore) ++storedMoves;
        if (StoredCount() < storedBefore) ++takenOutMoves;
        return move;
    }
    int StoredCount() const {
        int count = 0;
        for (const InventorySlot& slot : *Save().PlayerInventorySlots)
            count += slot.ContainsItem ? 1 : 0;
        return count;
    }
    void BuildBag() {
        bag = BuildInventoryScreen(root, nullptr);
        inventoryManager = bag;
        gameData.mergeSettings.PlayerStartingInventorySlots = 4;
        for (int i = 0; i < 4; ++i) saveManager->AddMergeItemInventorySlot();
        saveManager->UpdatedPlayerInventorySlot(0, Slot(0, items::kBasket0));
        saveManager->UpdatedPlayerInventorySlot(1, Slot(0, items::kBone2));
    }
    void LoadBag() {
        bag->LoadInventory({.jsonPlayerData = Save(),
                            .jsonPlayerDataManager = *saveManager,
                            .gameData = gameData,
                            .mergeGridManager = grid,
                            .currencyManager = currencyManager.get()});
    }

    engine::SeededRandom chaos{20260101};
    InventoryManager* bag = nullptr;
    int inventoryMoves = 0;
    int storedMoves = 0;
    int takenOutMoves = 0;
};

TEST_F(BoardIntegrityTest, RandomActionsKeepObjectsSlotsPanelsAndIndexInStep) {
    std::vector<PlayerDataMergeItem> slots;
    for (int panel = 0; panel < 63; ++panel) {
        const bool active = chaos.Range(0, 100) < 65;
        slots.push_back(
            Slot(panel, chaos.Range(0, items::kCount), AnyLock(), !active, chaos.Range(0, 7)));
    }
    BuildBag();
    LoadBoard(slots);
    LoadBag();
    grid->random = &random;
    ExpectBoardConsistent();
    ASSERT_FALSE(HasFatalFailure());
    for (int step = 0; step < 10000; ++step) {
        const std::string action = Act();
        SCOPED_TRACE("step " + std::to_string(step) + ": " + action);
        ExpectBoardConsistent();
        if (HasFatalFailure()) return;
    }
    // The run did what it is meant to: merges, spawns and queue traffic all happened.
    EXPECT_GT(sounds.mergeLevels.size(), 50u);
    EXPECT_GT(sounds.spawns, 300);
    EXPECT_GT(sounds.drops, 100);
    EXPECT_GT(inventoryMoves, 150);
    EXPECT_GT(StoredCount(), 0);
    EXPECT_GT(storedMoves, 10);
    EXPECT_GT(takenOutMoves, 10);
}

}  // namespace
}  // namespace wagtide::testing
