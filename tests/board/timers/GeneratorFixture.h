#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/board/MergeItemManager.h"
#include "progression/ProgressionWorld.h"

namespace timerstest {

// Generators on board slots of the save, each with its item object, and taps the way the board
// makes them.
class GeneratorFixture : public ::testing::Test {
  protected:
    progressiontest::ProgressionWorld world;
    std::vector<std::unique_ptr<wagtide::MergeItemManager>> items;

    // C = 3 cycles of A = 5 spawns, R = 100 s per cycle.
    int threeCycles = world.AddGenerator(3, 5, 100);

    wagtide::MergeItemManager& Place(
        int itemId, int spawnCount, std::int64_t cooldownTime,
        wagtide::ItemLockStatus lock = wagtide::ItemLockStatus::Unlocked) {
        const int slot = world.record->PlayerMergeItems
                             ? static_cast<int>(world.record->PlayerMergeItems->size())
                             : 0;
        world.save.AddPlayerDataMergeItem(slot, itemId, false, lock, cooldownTime, spawnCount, 0,
                                          true);
        auto& item = items.emplace_back(std::make_unique<wagtide::MergeItemManager>());
        item->playerDataMergeItemIndex = slot;
        return *item;
    }

    const wagtide::PlayerDataMergeItem& Slot(const wagtide::MergeItemManager& item) const {
        return world.record->PlayerMergeItems->at(
            static_cast<std::size_t>(item.playerDataMergeItemIndex));
    }

    // One generator tap: the count goes up, and an emptied generator joins the check list.
    void Tap(wagtide::MergeItemManager& item) {
        world.save.AddPlayerDataSpawnCount(item.playerDataMergeItemIndex, 1);
        const wagtide::MergeItem& data = world.gameData.mergeItems.MergeItemsData.at(
            static_cast<std::size_t>(Slot(item).ItemId));
        if (Slot(item).TotalSpawnCount >=
            data.ItemSpawnCycleCount * data.ItemSpawnCycleReplenishAmount) {
            world.time.CheckWhetherToAddItemToCheckList(&item);
        }
    }

    bool OnCheckList(const wagtide::MergeItemManager& item) const {
        const auto& list = world.time.mergeItemsToCheck;
        return std::find(list.begin(), list.end(), &item) != list.end();
    }

    // Runs one-second frames until the routine's clock reads `tickTime`.
    void RunUntilTickTime(std::int64_t tickTime) {
        while (world.time.currentTime < tickTime) world.RunSeconds(1);
    }
};

}  // namespace timerstest
