// Generators, consumables and the drop targets off the board.
#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/board/BoardItemStorage.h"
#include "game/board/BoardQuestHandIn.h"
#include "game/board/GenerateRarity.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/GeneratorRecharge.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CurrencyViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/BoardSounds.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/ToastManager.h"

namespace wagtide {
namespace {

constexpr float kConsumableFlightSeconds = 0.5f;

BoardSounds& Sounds(BoardSounds* sounds) {
    static BoardSounds none;
    return sounds ? *sounds : none;
}

}  // namespace

// An object off the board is ignored, so a late tap can't pay out an item that has already been
// removed. An item that is both consumable and a generator is consumed.
void MergeGridManager::MergeItemDoubleTappedEvent(MergeItemManager* mergeItem) {
    if (!IsOnBoard(mergeItem)) return;
    const MergeItem& item = mergeItem->GetMergeItemData();
    if (item.Consumable) {
        ConsumeMergeItem(mergeItem);
    } else if (item.ItemSpawn) {
        SpawnFromGenerator(mergeItem);
    }
}

void MergeGridManager::ConsumeMergeItem(MergeItemManager* mergeItem) {
    const MergeItem& item = mergeItem->GetMergeItemData();
    switch (item.ConsumableType) {
        case ConsumableType::Coins:
            links_->currencyManager.IncreaseCoinsValue(item.ConsumableValue);
            break;
        case ConsumableType::Energy:
            links_->currencyManager.IncreaseEnergyValue(item.ConsumableValue);
            break;
        case ConsumableType::Gems:
            links_->currencyManager.IncreaseGemsValue(item.ConsumableValue);
            break;
        case ConsumableType::Xp:
            links_->currencyManager.IncreaseExperienceValue(item.ConsumableValue);
            break;
        case ConsumableType::None:
            break;
        default:
            // A time speed-up item has no payout of its own; it stays on the board.
            return;
    }
    if (mergeItemAnimationManager) {
        mergeItemAnimationManager->PlayAnimation(
            ItemImageOf(item.ItemId), 1, mergeItem->GetPosition(),
            links_->currencyManager.GetCurrencyPosition(item.ConsumableType),
            kConsumableFlightSeconds);
    }
    DisableMergeItem(mergeItem);
    if (links_->selectionManager) links_->selectionManager->SetBaseTexts();
}

void MergeGridManager::ShowBoardFull() {
    if (ToastManager* toast = ToastManager::InScene()) {
        toast->ShowTerm(ToastTerms::kBoardFull);
    } else if (links_->popUpManager) {
        links_->popUpManager->LoadPopUpInventoryFull();
    }
}

void MergeGridManager::SpawnFromGenerator(MergeItemManager* generator) {
    const MergeItem& item = generator->GetMergeItemData();
    const int slot = generator->playerDataMergeItemIndex;
    // A refused tap spends and counts nothing: the generator shakes and the player is told why.
    const int fullCharge = item.ItemSpawnCycleCount * item.ItemSpawnCycleReplenishAmount;
    const PlayerDataMergeItem& record = SlotRecord(generator);
    if (!item.LimitedSpawnCount && record.TotalSpawnCount >= fullCharge) {
        generator->PlayRefusedAnimation();
        const GeneratorRecharge recharge(item.ItemSpawnCycleCount,
                                         item.ItemSpawnCycleReplenishAmount,
                                         item.ItemSpawnCycleRechargeTime);
        const auto left = recharge.SecondsLeft(Now() - record.CooldownTime);
        if (ToastManager* toast = ToastManager::InScene()) {
            toast->Show(engine::Localizer().Translate(
                ToastTerms::kRecharging,
                {CurrencyViewManager::FormatCountdown(static_cast<int>(left))}));
        }
        return;
    }
    if (links_->jsonPlayerData.PlayerCurrentEnergy < item.ItemSpawnEnergyCost) {
        generator->PlayRefusedAnimation();
        if (ToastManager* toast = ToastManager::InScene())
            toast->ShowTerm(ToastTerms::kNotEnoughEnergy);
        links_->currencyManager.NoEnergy();
        return;
    }
    if (inactiveMergeItems.empty() || !HasEmptyPanel()) {
        generator->PlayRefusedAnimation();
        ShowBoardFull();
        return;
    }
    if (record.TotalSpawnCount >= fullCharge) return;
    if (item.ItemSpawnItems.empty()) {
        engine::Log::Error("generator " + std::to_string(item.ItemId) + " has no spawn table");
        return;
    }

    std::vector<int> chances;
    chances.reserve(item.ItemSpawnItems.size());
    for (const Item& entry : item.ItemSpawnItems) chances.push_back(entry.ItemSpawnChance);
    const Item& drawn = item.ItemSpawnItems[GenerateRarity(chances)];

    generator->PlaySpawningAnimation();
    const PlayerDataMergeItem generatorRecord = SlotRecord(generator);
    const engine::Vec2 from = Panel(generatorRecord.PanelId)
                                  ? Panel(generatorRecord.PanelId)->GetMergeItemPanelPosition()
                                  : generator->GetPosition();
    const auto& fixedSpawns = links_->gameData.mergeSettings.FixedItemSpawnIdPerTotalSpawned;
    for (int n = 0; n < drawn.ItemSpawnCount; ++n) {
        PlayerDataMergeItem record = NewItemRecord(drawn.ItemId, drawn.ItemLockStatus, Now());
        const int spawnedSoFar = links_->jsonPlayerData.TotalSpawned;
        if (spawnedSoFar >= 0 && spawnedSoFar < static_cast<int>(fixedSpawns.size())) {
            record.ItemId = fixedSpawns[spawnedSoFar];
        }
        if (!IsKnownItem(record.ItemId)) {
            engine::Log::Error("generator spawns unknown merge item " +
                               std::to_string(record.ItemId));
            continue;
        }
        if (!AddMergeItemToGridSpiralLoop(generatorRecord.PanelId, record, true, from)) {
            // The board filled up during this tap: the item was paid for, so it waits in the
            // ready-to-spawn queue.
            if (links_->readyToSpawnManager)
                links_->readyToSpawnManager->AddMergeItemToReadyToSpawn(record);
        }
    }
    links_->jsonPlayerDataManager.AddTotalSpawned(1);
    links_->jsonPlayerDataManager.AddPlayerDataSpawnCount(slot, 1);

    const PlayerDataMergeItem& after = SlotRecord(generator);
    if (item.LimitedSpawnCount) {
        if (after.TotalSpawnCount >= item.LimitedSpawnTotal) DisableMergeItem(generator);
    } else if (after.TotalSpawnCount >= fullCharge) {
        engine::Log::Info("item spawn cycle count max, check clock " +
                          std::to_string(after.CooldownTime) + " " +
                          std::to_string(after.TotalSpawnCount));
        if (links_->timeManager) links_->timeManager->CheckWhetherToAddItemToCheckList(generator);
        if (links_->selectionManager) links_->selectionManager->CheckSpeedupPanel();
    }
    links_->currencyManager.DecreaseEnergyValue(item.ItemSpawnEnergyCost);
}

// Skips null entries in the panel list, and stops at the first free panel because only its
// existence matters.
bool MergeGridManager::HasEmptyPanel() const {
    for (const MergeItemPanelManager* panel : mergeItemPanels) {
        if (panel != nullptr && !panel->ContainsMergeItem()) return true;
    }
    return false;
}

int MergeGridManager::GenerateRarity(const std::vector<int>& chanceIsRare) {
    // Static, so that the fallback continues its sequence from tap to tap instead of starting anew
    // with each draw.
    static engine::SeededRandom fallback;
    return wagtide::GenerateRarity(chanceIsRare, random ? *random : fallback);
}

void MergeGridManager::CheckMergeItemSpawnHighlight(MergeItemManager* mergeItem) {
    const MergeItem& item = mergeItem->GetMergeItemData();
    const PlayerDataMergeItem& record = SlotRecord(mergeItem);
    if (item.ItemSpawn && record.ItemLockStatus == ItemLockStatus::Unlocked) {
        const int lastCycleStart =
            item.ItemSpawnCycleReplenishAmount * (item.ItemSpawnCycleCount - 1);
        if (record.TotalSpawnCount >= lastCycleStart) {
            if (links_->timeManager)
                links_->timeManager->CheckWhetherToAddItemToCheckList(mergeItem);
            return;
        }
        mergeItem->PlaySpawnPossibilityAnimation(true);
        return;
    }
    mergeItem->PlaySpawnPossibilityAnimation(false);
}

void MergeGridManager::AddMergeItemToInventory(MergeItemManager* mergeItemDragged) {
    // Only an item on the board can be stored: storing anything else would make a copy.
    if (!IsOnBoard(mergeItemDragged)) return;
    const PlayerDataMergeItem record = SlotRecord(mergeItemDragged);
    if (record.TimeUnlocked && links_->inventoryManager &&
        links_->inventoryManager->AddItemToInventory(record)) {
        Sounds(links_->audioManager).PlayDropSound();
        DisableMergeItem(mergeItemDragged);
        if (links_->selectionManager) links_->selectionManager->SetBaseTexts();
        // The item has left the board and sits in its slot: kept at once, in that state only.
        links_->jsonPlayerDataManager.SaveJsonPlayerData();
        return;
    }
    FailedDrag(mergeItemDragged);
}

void MergeGridManager::HandInQuestItemAttempt(MergeItemManager* mergeItemDragged) {
    if (links_->puppyQuestManager &&
        links_->puppyQuestManager->HandInDraggedQuestItemAttempt(mergeItemDragged)) {
        Sounds(links_->audioManager).PlayDropSound();
        DisableMergeItem(mergeItemDragged);
        if (links_->selectionManager) links_->selectionManager->SetBaseTexts();
        return;
    }
    FailedDrag(mergeItemDragged);
}

}  // namespace wagtide
