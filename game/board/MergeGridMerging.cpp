// Merging, swapping, moving and unlocking on the board.
#include "engine/core/Log.h"
#include "game/board/BoardTasks.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/hints/MergeGridHighlightManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/BoardSounds.h"

namespace wagtide {
namespace {

// Merges in this branch never give a merge reward.
constexpr int kBranchWithoutMergeReward = 14;

// Stands in for a missing sound component, so the board code can play sounds without a null check
// at each call. The fallback is one shared static object.
BoardSounds& Sounds(BoardSounds* sounds) {
    static BoardSounds none;
    return sounds ? *sounds : none;
}

}  // namespace

// Decides between merge, swap and return. The result is true only when the drop was passed on to
// MergeItems; a swap and a refused drop both give false. A target in the Cobweb state passes both
// lock tests below, so an equal item can be merged onto it, while a Locked target refuses.
bool MergeGridManager::MergeItemDragOnAnotherMergeItemAttempt(
    MergeItemManager* mergeItemDragged, MergeItemManager* mergeItemDroppedOn) {
    const PlayerDataMergeItem dragged = SlotRecord(mergeItemDragged);
    const PlayerDataMergeItem target = SlotRecord(mergeItemDroppedOn);
    const bool canMerge = dragged.ItemId == target.ItemId && !IsHighestOfBranch(dragged.ItemId);
    if (!canMerge) {
        // Items that can't merge trade places only when both are Unlocked. Otherwise a Locked or
        // Cobweb item could be shifted from its panel just by dropping something on it.
        if (dragged.ItemLockStatus == ItemLockStatus::Unlocked &&
            target.ItemLockStatus == ItemLockStatus::Unlocked) {
            SwapMergeItems(mergeItemDragged, mergeItemDroppedOn);
        } else {
            FailedDrag(mergeItemDragged);
        }
        return false;
    }
    if (target.ItemLockStatus == ItemLockStatus::Locked) {
        FailedDrag(mergeItemDragged);
        return false;
    }
    MergeItems(mergeItemDragged, mergeItemDroppedOn);
    return true;
}

void MergeGridManager::MergeItems(MergeItemManager* mergeItemDragged,
                                  MergeItemManager* mergeItemDroppedOn) {
    const MergeItem& targetItem = mergeItemDroppedOn->GetMergeItemData();
    const PlayerDataMergeItem dragged = SlotRecord(mergeItemDragged);
    const PlayerDataMergeItem target = SlotRecord(mergeItemDroppedOn);
    const int slot = mergeItemDroppedOn->playerDataMergeItemIndex;
    const auto& branch =
        links_->gameData.mergeTree.MergeTreeData.at(targetItem.BranchId).BranchItems;

    if (static_cast<int>(branch.size()) - 1 <= targetItem.BranchItemId) {
        SwapMergeItems(mergeItemDragged, mergeItemDroppedOn);
        if (links_->selectionManager) links_->selectionManager->SetItemSelected(mergeItemDroppedOn);
        return;
    }
    const int nextId = branch.at(targetItem.BranchItemId + 1);
    const int nextLevel = targetItem.BranchItemId + 1;
    const int branchId = targetItem.BranchId;

    int spawnCount = 0;
    if (CatalogueItem(nextId).Consumable) {
        const int sum = dragged.TotalSpawnCount + target.TotalSpawnCount;
        const int max = targetItem.ItemSpawnCycleCount * targetItem.ItemSpawnCycleReplenishAmount;
        spawnCount = sum <= max ? sum : max - targetItem.ItemSpawnCycleReplenishAmount;
    }
    const ItemLockStatus previousLock = target.ItemLockStatus;
    if (targetItem.ItemSpawn && links_->timeManager) {
        links_->timeManager->CheckWhetherToRemoveSpawnerItem(mergeItemDroppedOn);
    }
    UpdateMergeItem(mergeItemDroppedOn, slot, target.PanelId, nextId, false,
                    ItemLockStatus::Unlocked, Now(), spawnCount, target.UnlockTimeStart,
                    target.TimeUnlocked);
    DisableMergeItem(mergeItemDragged);
    links_->jsonPlayerDataManager.SetPayerMergeItemsIdObtained(nextId);
    mergeItemDroppedOn->PlayMergeAnimation();
    if (previousLock == ItemLockStatus::Cobweb) UnlockSurrounding(target.PanelId, 9);
    Sounds(links_->audioManager).PlayMergeSound(nextLevel);

    const auto& rewards = links_->gameData.mergeSettings.MergeRewardByLevel;
    const int reward = nextLevel < static_cast<int>(rewards.size()) ? rewards[nextLevel] : 0;
    if (reward != 0 && branchId != kBranchWithoutMergeReward && IsKnownItem(reward)) {
        const PlayerDataMergeItem record = NewItemRecord(reward, ItemLockStatus::Unlocked, Now());
        AddMergeItemToGridSpiralLoop(target.PanelId, record, true,
                                     Panel(target.PanelId)->GetMergeItemPanelPosition());
        CheckTasks();
    }
    if (links_->selectionManager) links_->selectionManager->SetItemSelected(mergeItemDroppedOn);
}

// Moves Locked neighbours one step, to Cobweb and not to Unlocked; each then needs a merge of its
// own, which in turn reaches its own neighbours. Panel and item id are passed unchanged, so
// UpdateMergeItem only handles the lock change, and the unlock time starts now.
void MergeGridManager::UnlockSurrounding(int startPanelId, int totalToCheck) {
    for (int panelId :
         mergeGridNavigationManager->GetSurroundingPanels(startPanelId, totalToCheck)) {
        MergeItemPanelManager* panel = Panel(panelId);
        if (panel == nullptr || !panel->ContainsMergeItem()) continue;
        MergeItemManager* neighbour = panel->GetMergeItemContained();
        const PlayerDataMergeItem record = SlotRecord(neighbour);
        if (record.ItemLockStatus != ItemLockStatus::Locked) continue;
        UpdateMergeItem(neighbour, neighbour->playerDataMergeItemIndex, panelId, record.ItemId,
                        record.Disabled, ItemLockStatus::Cobweb, record.CooldownTime,
                        record.TotalSpawnCount, Now(), record.TimeUnlocked);
    }
}

void MergeGridManager::SwapMergeItems(MergeItemManager* mergeItemDragged,
                                      MergeItemManager* mergeItemDroppedOn) {
    const PlayerDataMergeItem dragged = SlotRecord(mergeItemDragged);
    const PlayerDataMergeItem target = SlotRecord(mergeItemDroppedOn);
    UpdateMergeItem(mergeItemDragged, mergeItemDragged->playerDataMergeItemIndex, target.PanelId,
                    dragged.ItemId, dragged.Disabled, dragged.ItemLockStatus, dragged.CooldownTime,
                    dragged.TotalSpawnCount, dragged.UnlockTimeStart, dragged.TimeUnlocked);
    UpdateMergeItem(mergeItemDroppedOn, mergeItemDroppedOn->playerDataMergeItemIndex,
                    dragged.PanelId, target.ItemId, target.Disabled, target.ItemLockStatus,
                    target.CooldownTime, target.TotalSpawnCount, target.UnlockTimeStart,
                    target.TimeUnlocked);
    if (links_->selectionManager) links_->selectionManager->SetItemSelected(mergeItemDragged);
    Sounds(links_->audioManager).PlayDropSound();
}

void MergeGridManager::MergeItemDroppedOnEmptyPanel(MergeItemManager* mergeItemDragged,
                                                    MergeItemPanelManager* panelDroppedOn) {
    const int targetPanelId = panelDroppedOn->itemPanelId;
    if (panelDroppedOn->ContainsMergeItem()) {
        FailedDrag(mergeItemDragged);
        return;
    }
    Sounds(links_->audioManager).PlayDropSound();
    const PlayerDataMergeItem record = SlotRecord(mergeItemDragged);
    if (MergeItemPanelManager* oldPanel = Panel(record.PanelId)) oldPanel->SetEmptyPanel();
    UpdateMergeItem(mergeItemDragged, mergeItemDragged->playerDataMergeItemIndex, targetPanelId,
                    record.ItemId, record.Disabled, record.ItemLockStatus, record.CooldownTime,
                    record.TotalSpawnCount, record.UnlockTimeStart, record.TimeUnlocked);
    if (links_->selectionManager) links_->selectionManager->SetItemSelected(mergeItemDragged);
}

void MergeGridManager::FailedDrag(MergeItemManager* mergeItemDragged) {
    if (mergeItemDragged == nullptr) return;
    const PlayerDataMergeItem& record = SlotRecord(mergeItemDragged);
    if (MergeItemPanelManager* panel = Panel(record.PanelId)) {
        mergeItemDragged->MoveToPosition(panel->GetMergeItemPanelPosition());
    }
    if (links_->selectionManager) links_->selectionManager->SetItemSelected(mergeItemDragged);
}

void MergeGridManager::UpdateMergeItem(MergeItemManager* mergeItemToUpdate,
                                       int playerDataMergeItemIndex, int panelId, int itemId,
                                       bool disabled, ItemLockStatus itemLockStatus,
                                       std::int64_t cooldownTime, int totalSpawnCount,
                                       std::int64_t unlockTimeStart, bool timeUnlocked) {
    const PlayerDataMergeItem before = SlotRecord(mergeItemToUpdate);
    bool changed = false;
    if (panelId != before.PanelId) {
        if (MergeItemPanelManager* panel = Panel(panelId)) {
            panel->SetFullPanel(mergeItemToUpdate);
            mergeItemToUpdate->MoveToPosition(panel->GetMergeItemPanelPosition());
        }
    }
    if (itemLockStatus != before.ItemLockStatus &&
        before.ItemLockStatus == ItemLockStatus::Locked &&
        itemLockStatus == ItemLockStatus::Cobweb) {
        UpdateFieldMergeItem(mergeItemToUpdate, true);
        mergeItemToUpdate->PlayUnlockAnimation(panelId);
        changed = true;
    }
    if (itemId != before.ItemId || disabled != before.Disabled) {
        UpdateFieldMergeItem(mergeItemToUpdate, true);
        mergeItemToUpdate->SetMergeItemData(playerDataMergeItemIndex, ItemImageOf(itemId),
                                            itemLockStatus, CatalogueItem(itemId), panelId);
        changed = true;
    }
    if (timeUnlocked != before.TimeUnlocked && CatalogueItem(itemId).ItemSpawn) {
        mergeItemToUpdate->PlaySpawnPossibilityAnimation(true);
    }
    links_->jsonPlayerDataManager.SetPlayerDataMergeItem(
        playerDataMergeItemIndex, panelId, itemId, disabled, itemLockStatus, cooldownTime,
        totalSpawnCount, unlockTimeStart, timeUnlocked);
    CheckMergeItemSpawnHighlight(mergeItemToUpdate);
    if (changed) {
        if (mergeGridHighlightManager)
            mergeGridHighlightManager->MergeItemRemoved(mergeItemToUpdate);
        UpdateFieldMergeItem(mergeItemToUpdate, false);
    }
}

}  // namespace wagtide
