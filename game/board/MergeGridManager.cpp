#include "game/board/MergeGridManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/board/BoardQuestHandIn.h"
#include "game/board/BoardTasks.h"
#include "game/board/MergeGridLoader.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/hints/MergeGridHighlightManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/BoardSounds.h"

namespace wagtide {
namespace {

// A board without a hint manager shows no hints.
struct NoHighlightsManager final : MergeGridHighlightManager {
    void LoadMergeGridHighlightData(GameData*, std::vector<MergeItemInField>*, JsonPlayerData*,
                                    DragAndDropManager*) override {}
    void AddHighlightPossibility(int) override {}
    void MergeItemRemoved(MergeItemManager*) override {}
};

// The static instance lives until the program ends, so call sites can pick it by reference and
// make the same call with or without a hint manager. NoTasks and NoSounds work the same way.
MergeGridHighlightManager& NoHighlights() {
    static NoHighlightsManager none;
    return none;
}

BoardTasks& NoTasks() {
    static BoardTasks none;
    return none;
}

BoardSounds& NoSounds() {
    static BoardSounds none;
    return none;
}

bool IsLockStatus(ItemLockStatus status) {
    return status == ItemLockStatus::Cobweb || status == ItemLockStatus::Locked ||
           status == ItemLockStatus::Unlocked;
}

// Unlike the loader's function of the same name, this one throws on an unknown status and does not
// treat it as unlocked. DisableMergeItemById checks the status first and returns false instead.
std::vector<MergeItemManager*>& ListFor(MergeItemInField& field, ItemLockStatus status) {
    switch (status) {
        case ItemLockStatus::Cobweb:
            return field.cobwebMergeItemsInField;
        case ItemLockStatus::Locked:
            return field.lockedMergeItemsInField;
        case ItemLockStatus::Unlocked:
            return field.unlockedMergeItemsInField;
    }
    throw std::out_of_range("itemLockStatus");
}

}  // namespace

MergeGridManager::MergeGridManager() = default;

void MergeGridManager::LoadGrid(const Links& links) {
    links_.emplace(links);
    if (mergeGridLoader == nullptr || mergeGridNavigationManager == nullptr) {
        engine::Log::Error("The board cannot load: its builder made no loader or navigation.");
        return;
    }

    mergeGridLoader->LoadMergeGrid(&links_->jsonPlayerData, &links_->jsonPlayerDataManager,
                                   &links_->gameData, dragAndDropManager, mergeItemPanels,
                                   mergeItems, inactiveMergeItems, inactivePlayerDataMergeItems,
                                   mergeItemsInField);
    mergeGridNavigationManager->LoadMergeGridNavigationData(gridWidth, gridHeight, mergeItemPanels);
    (mergeGridHighlightManager ? *mergeGridHighlightManager : NoHighlights())
        .LoadMergeGridHighlightData(&links_->gameData, &mergeItemsInField, &links_->jsonPlayerData,
                                    dragAndDropManager);
    if (links_->timeManager == nullptr) return;
    for (MergeItemManager* mergeItem : mergeItems) {
        const PlayerDataMergeItem& record = SlotRecord(mergeItem);
        if (IsKnownItem(record.ItemId) && CatalogueItem(record.ItemId).ItemSpawn) {
            links_->timeManager->CheckWhetherToAddItemToCheckList(mergeItem);
        }
    }
}

// ---- reading the board ----

PlayerDataMergeItem& MergeGridManager::SlotRecord(const MergeItemManager* mergeItem) const {
    return links_->jsonPlayerData.PlayerMergeItems->at(mergeItem->playerDataMergeItemIndex);
}

// True when object, free list, save record and panel all agree. The panel must hold this very
// object, so an item that was taken off its panel does not count even if its record still names
// that panel.
bool MergeGridManager::IsOnBoard(const MergeItemManager* mergeItem) const {
    if (mergeItem == nullptr || !mergeItem->IsActive() || !mergeItem->HasMergeItemData()) {
        return false;
    }
    if (std::find(inactiveMergeItems.begin(), inactiveMergeItems.end(), mergeItem) !=
        inactiveMergeItems.end()) {
        return false;
    }
    const PlayerDataMergeItem& record = SlotRecord(mergeItem);
    const MergeItemPanelManager* panel = Panel(record.PanelId);
    return !record.Disabled && panel != nullptr && panel->GetMergeItemContained() == mergeItem;
}

MergeItemManager* MergeGridManager::ItemOnPanel(int panelId) const {
    const MergeItemPanelManager* panel = Panel(panelId);
    return panel ? panel->GetMergeItemContained() : nullptr;
}

bool MergeGridManager::IsKnownItem(int itemId) const {
    return itemId >= 0 &&
           itemId < static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size());
}

const MergeItem& MergeGridManager::CatalogueItem(int itemId) const {
    return links_->gameData.mergeItems.MergeItemsData.at(itemId);
}

const ItemImage& MergeGridManager::ItemImageOf(int itemId) const {
    static const ItemImage none;
    if (itemId < 0 || itemId >= static_cast<int>(links_->gameData.mergeItemImages.size()))
        return none;
    return links_->gameData.mergeItemImages[itemId];
}

bool MergeGridManager::IsHighestOfBranch(int itemId) const {
    const MergeItem& item = CatalogueItem(itemId);
    const auto& branch = links_->gameData.mergeTree.MergeTreeData.at(item.BranchId).BranchItems;
    return static_cast<int>(branch.size()) - 1 <= item.BranchItemId;
}

int MergeGridManager::SellValue(const MergeItem& item) const {
    if (item.CustomSaleValue) return item.CustomSellValueAmount;
    const auto& byLevel = links_->gameData.mergeSettings.CoinsSellValueByLevel;
    if (item.BranchItemId < 0 || item.BranchItemId >= static_cast<int>(byLevel.size())) return 0;
    return byLevel[item.BranchItemId];
}

// Null means there is no such panel, which callers must test before use.
MergeItemPanelManager* MergeGridManager::Panel(int panelId) const {
    if (panelId < 0 || panelId >= static_cast<int>(mergeItemPanels.size())) return nullptr;
    return mergeItemPanels[panelId];
}

std::int64_t MergeGridManager::Now() const {
    return links_->timeManager ? links_->timeManager->GetCurrentTime() : 0;
}

void MergeGridManager::CheckTasks() {
    (links_->tasksManager ? *links_->tasksManager : NoTasks()).CheckQuestUpdates();
}

// ---- placing ----

bool MergeGridManager::AddMergeItemToGridRandomPositionLinear(PlayerDataMergeItem record,
                                                              bool playMoveAnimation,
                                                              engine::Vec2 startPosition) {
    // An item needs a free object with its slot as well as an open panel. Both conditions are
    // checked before anything changes, so false leaves the board as it was.
    if (inactiveMergeItems.empty() || inactivePlayerDataMergeItems.empty()) return false;
    const int panelId = mergeGridNavigationManager->GetNearestOpenPanelPositionLinearSearch();
    if (panelId == -1) return false;
    // The record is passed by value, so the caller's copy keeps its old panel id.
    record.PanelId = panelId;
    return AddMergeItemToGrid(record, playMoveAnimation, startPosition,
                              mergeItemPanels[panelId]->GetMergeItemPanelPosition());
}

// Makes the same tests as the linear placement but changes nothing. With 63 panels and 60 slots in
// use it answers false, although three panels are open.
bool MergeGridManager::HasRoomForNewItem() const {
    if (inactiveMergeItems.empty() || inactivePlayerDataMergeItems.empty()) return false;
    return mergeGridNavigationManager != nullptr &&
           mergeGridNavigationManager->GetNearestOpenPanelPositionLinearSearch() != -1;
}

bool MergeGridManager::AddMergeItemToGridSpiralLoop(int /*startPanelId*/,
                                                    PlayerDataMergeItem record,
                                                    bool playMoveAnimation,
                                                    engine::Vec2 startPosition) {
    // The start panel has no influence: the item goes wherever the linear search finds an open
    // panel.
    return AddMergeItemToGridRandomPositionLinear(record, playMoveAnimation, startPosition);
}

bool MergeGridManager::AddMergeItemToGridOnSpecificPanelId(int panelIdToAttempt,
                                                           PlayerDataMergeItem record,
                                                           bool playMoveAnimation,
                                                           engine::Vec2 startPosition) {
    record.PanelId = panelIdToAttempt;
    MergeItemPanelManager* panel = Panel(panelIdToAttempt);
    if (panel == nullptr) return false;
    if (panel->ContainsMergeItem()) {
        MergeItemManager* occupant = panel->GetMergeItemContained();
        if (links_->readyToSpawnManager)
            links_->readyToSpawnManager->AddMergeItemToReadyToSpawn(SlotRecord(occupant));
        DisableMergeItem(occupant);
    }
    if (inactiveMergeItems.empty() || inactivePlayerDataMergeItems.empty()) {
        // Every object is on the board: the item waits in the queue rather than being lost.
        if (links_->readyToSpawnManager)
            links_->readyToSpawnManager->AddMergeItemToReadyToSpawn(record);
        return false;
    }
    return AddMergeItemToGrid(record, playMoveAnimation, startPosition,
                              panel->GetMergeItemPanelPosition());
}

bool MergeGridManager::AddMergeItemToGrid(PlayerDataMergeItem record, bool playMoveAnimation,
                                          engine::Vec2 startPosition, engine::Vec2 endPosition) {
    MergeItemPanelManager* panel = Panel(record.PanelId);
    if (panel == nullptr) return false;
    if (inactiveMergeItems.empty() || inactivePlayerDataMergeItems.empty()) return false;
    MergeItemManager* mergeItem = inactiveMergeItems.back();
    const int slot = inactivePlayerDataMergeItems.back();
    const MergeItem& item = CatalogueItem(record.ItemId);

    panel->SetFullPanel(mergeItem);
    mergeItem->SetMergeItemData(slot, ItemImageOf(record.ItemId), record.ItemLockStatus, item,
                                record.PanelId);
    mergeItem->EnableClock(false);
    mergeItem->PlaySpawningAnimation();
    links_->jsonPlayerDataManager.SetPayerMergeItemsIdObtained(record.ItemId);
    links_->jsonPlayerDataManager.SetPlayerDataMergeItem(slot, record);
    if (playMoveAnimation) {
        mergeItem->MoveToPosition(startPosition, endPosition, true);
    } else {
        mergeItem->SetPosition(endPosition);
    }
    CheckMergeItemSpawnHighlight(mergeItem);
    UpdateFieldMergeItem(mergeItem, false);
    mergeItem->PlaySpawnPossibilityAnimation(
        item.ItemSpawn &&
        record.TotalSpawnCount < item.ItemSpawnCycleCount * item.ItemSpawnCycleReplenishAmount);
    inactivePlayerDataMergeItems.pop_back();
    inactiveMergeItems.pop_back();
    CheckTasks();
    (links_->audioManager ? *links_->audioManager : NoSounds()).PlaySpawnSound();
    return true;
}

// ---- removing ----

void MergeGridManager::DisableMergeItem(MergeItemManager* mergeItem) {
    if (mergeItem == nullptr) return;
    // An object that is already free must not be freed twice: two items would then share one
    // object and one save slot.
    if (std::find(inactiveMergeItems.begin(), inactiveMergeItems.end(), mergeItem) !=
        inactiveMergeItems.end()) {
        return;
    }
    const int slot = mergeItem->playerDataMergeItemIndex;
    const PlayerDataMergeItem record = SlotRecord(mergeItem);
    if (links_->timeManager) links_->timeManager->CheckWhetherToRemoveItemFromCheckList(mergeItem);
    if (mergeItemsCanvas != nullptr && mergeItem->Object().Parent() != mergeItemsCanvas) {
        mergeItem->Object().SetParent(mergeItemsCanvas, true);
    }
    UpdateFieldMergeItem(mergeItem, true);
    (mergeGridHighlightManager ? *mergeGridHighlightManager : NoHighlights())
        .MergeItemRemoved(mergeItem);
    MergeItemPanelManager* panel = Panel(record.PanelId);
    if (panel != nullptr && panel->GetMergeItemContained() == mergeItem) panel->SetEmptyPanel();
    mergeItem->DisableMergeItem();
    links_->jsonPlayerDataManager.UpdatePlayerDataMergeItemActiveState(slot, true);
    inactiveMergeItems.push_back(mergeItem);
    inactivePlayerDataMergeItems.push_back(slot);
    if (links_->selectionManager) links_->selectionManager->MergeItemLeftBoard(mergeItem);
    CheckTasks();
}

// Removes up to the requested number and returns true if at least one went: asking for 3 when 2
// exist removes 2 and returns true.
bool MergeGridManager::DisableMergeItemById(int itemId, int totalToDisable,
                                            ItemLockStatus lockStatusToRemoveFrom) {
    if (totalToDisable < 1 || !IsLockStatus(lockStatusToRemoveFrom)) return false;
    if (itemId < 0 || itemId >= static_cast<int>(mergeItemsInField.size())) return false;
    std::vector<MergeItemManager*>& list =
        ListFor(mergeItemsInField[itemId], lockStatusToRemoveFrom);
    bool removed = false;
    for (int i = 0; i < totalToDisable && !list.empty(); ++i) {
        // DisableMergeItem erases the item from this same list through UpdateFieldMergeItem. That
        // is why the loop takes the last entry afresh each time and holds no iterator.
        DisableMergeItem(list.back());
        removed = true;
    }
    return removed;
}

// ---- the index of board items ----

void MergeGridManager::UpdateFieldMergeItem(MergeItemManager* mergeItem,
                                            bool removeFieldMergeItem) {
    const int itemId = mergeItem->GetMergeItemData().ItemId;
    // The status comes from the save slot, so an item must be taken out of the index before its
    // saved status changes. Otherwise the search looks in the wrong list and the old entry
    // remains.
    const ItemLockStatus status = SlotRecord(mergeItem).ItemLockStatus;
    MergeItemInField& field = mergeItemsInField.at(itemId);
    std::vector<MergeItemManager*>& list = ListFor(field, status);
    const auto found = std::find(list.begin(), list.end(), mergeItem);
    if (removeFieldMergeItem) {
        if (found != list.end()) list.erase(found);
        return;
    }
    // An item already listed is not added twice and raises no second hint.
    if (found != list.end()) return;
    list.push_back(mergeItem);
    if (status == ItemLockStatus::Locked) return;
    const size_t unlocked = field.unlockedMergeItemsInField.size();
    const size_t cobweb = field.cobwebMergeItemsInField.size();
    // A possible pair needs at least one unlocked item: two unlocked, or one unlocked and one
    // cobweb, raise a hint, while two cobweb items do not.
    if (unlocked > 1 || (unlocked >= 1 && cobweb >= 1)) {
        (mergeGridHighlightManager ? *mergeGridHighlightManager : NoHighlights())
            .AddHighlightPossibility(itemId);
    }
}

}  // namespace wagtide
