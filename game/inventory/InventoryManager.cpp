#include "game/inventory/InventoryManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "game/board/MergeGridManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventorySlotManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {
namespace {

// One shared empty list that outlives every call, so code can bind a reference to it when the save
// has no list. Returning it by value would make the conditional expressions below copy the save's
// list.
const std::vector<InventorySlot>& NoSlots() {
    static const std::vector<InventorySlot> none;
    return none;
}

}  // namespace

void InventoryManager::LoadInventory(const Links& links) {
    links_.emplace(links);
    if (links_->mergeGridManager)
        mergeItemsInField = &links_->mergeGridManager->GetMergeItemsInField();
    // When the slots do not fit, half a row more of panel shows that the content scrolls.
    if (maxRowCount * ColumnCount() < SaveSlotCount() + 1) {
        inventoryPanelBaseHeight += RowHeight() * 0.5f;
    }
    for (int i = 0; i < SaveSlotCount(); ++i) EmptySlotOfUnknownItem(i);
    LoadInventorySlots();
}

bool InventoryManager::EmptySlotOfUnknownItem(int saveIndex) {
    if (!SlotHoldsItem(saveIndex)) return false;
    const int itemId = (*links_->jsonPlayerData.PlayerInventorySlots)[saveIndex]
                           .InventorySlotMergeItemContained->ItemId;
    if (itemId >= 0 && itemId < static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size()))
        return false;
    // A content update removed the item: nothing can show or place it, so the slot is freed.
    engine::Log::Error("bag slot " + std::to_string(saveIndex) + " holds unknown merge item " +
                       std::to_string(itemId) + ", slot emptied");
    links_->jsonPlayerDataManager.UpdatedPlayerInventorySlot(saveIndex, false);
    return true;
}

// ---- reading ----

int InventoryManager::SaveSlotCount() const {
    if (!links_ || !links_->jsonPlayerData.PlayerInventorySlots) return 0;
    return static_cast<int>(links_->jsonPlayerData.PlayerInventorySlots->size());
}

int InventoryManager::ColumnCount() const {
    const int columns = inventoryGrid ? inventoryGrid->columns : defaultColumnCount;
    // UpdateInventorySizes divides by this number, so it never drops below 1.
    return std::max(columns, 1);
}

float InventoryManager::RowHeight() const {
    if (inventoryGrid) return inventoryGrid->cellSize.y + inventoryGrid->spacing.y;
    return defaultCellHeight + defaultRowSpacing;
}

bool InventoryManager::SlotHoldsItem(int saveIndex) const {
    const auto& slots = links_ && links_->jsonPlayerData.PlayerInventorySlots
                            ? *links_->jsonPlayerData.PlayerInventorySlots
                            : NoSlots();
    return saveIndex >= 0 && saveIndex < static_cast<int>(slots.size()) &&
           slots[saveIndex].ContainsItem && slots[saveIndex].InventorySlotMergeItemContained;
}

int InventoryManager::GetInventoryExpandPrice() const {
    const int starting = links_ ? links_->gameData.mergeSettings.PlayerStartingInventorySlots : 0;
    // A content update may raise the starting count above the player's: the price never falls
    // below the first slot's.
    const int bought = std::max(SaveSlotCount() - starting, 0);
    return static_cast<int>(std::ceil(bought * 50.0 + 250.0));
}

InventorySlotManager* InventoryManager::GetFirstInventorySlot() const {
    return inventorySlots.empty() ? nullptr : inventorySlots.front();
}

// Entry k of the sorted list is drawn on screen slot k, so the position in that list is what
// counts, not the slot stored in the pair. Returns null for a save slot that was not in the list
// at the last FilterInventory.
InventorySlotManager* InventoryManager::GetSlotShowingSaveSlot(int saveIndex) const {
    for (std::size_t k = 0; k < filledInventorySlots.size() && k < inventorySlots.size(); ++k) {
        if (filledInventorySlots[k].second == saveIndex) return inventorySlots[k];
    }
    return nullptr;
}

// ---- the slots on screen ----

void InventoryManager::LoadInventorySlots() {
    totalEmptyInventorySlots = 0;
    const int count = SaveSlotCount();
    for (int i = 0; i < count; ++i) {
        InventorySlotManager* slot = AddInventorySlot(i);
        if (!SlotHoldsItem(i)) {
            ++totalEmptyInventorySlots;
            if (slot) slot->SetEmptyInventoryPanel();
        }
    }
    if (InventorySlotManager* expand = AddInventorySlot(count)) {
        expand->SetInventoryExpandPanel(std::to_string(GetInventoryExpandPrice()));
    }
    UpdateInventorySizes();
}

InventorySlotManager* InventoryManager::AddInventorySlot(int slotIndex) {
    if (!inventorySlotPrefab) return nullptr;
    engine::SceneObject* grid = inventoryGrid ? &inventoryGrid->Object()
                                              : (inventoryContent ? inventoryContent : &Object());
    InventorySlotManager* slot = inventorySlotPrefab(grid);
    if (slot == nullptr) return nullptr;
    slot->SetInventorySlotId(slotIndex);
    // The slot's event may outlive this manager, so the listener checks the life token before it
    // touches this.
    slot->InventoryClickedEvent.AddListener([this, life = Life()](int id) {
        if (life.Alive()) InventoryButtonClicked(id);
    });
    inventorySlots.push_back(slot);
    return slot;
}

void InventoryManager::FilterInventory() {
    totalEmptyInventorySlots = 0;
    filledInventorySlots.clear();
    emptyInventorySlots.clear();
    const int count = SaveSlotCount();
    std::vector<SlotPair> filled;
    for (int i = 0; i < count; ++i) {
        InventorySlotManager* slot =
            i < static_cast<int>(inventorySlots.size()) ? inventorySlots[i] : nullptr;
        if (SlotHoldsItem(i)) {
            filled.emplace_back(slot, i);
        } else {
            ++totalEmptyInventorySlots;
            emptyInventorySlots.emplace_back(slot, i);
        }
    }
    // A save from before the bag existed has no slot list: an empty bag.
    const auto& slots = links_->jsonPlayerData.PlayerInventorySlots
                            ? *links_->jsonPlayerData.PlayerInventorySlots
                            : NoSlots();
    std::stable_sort(filled.begin(), filled.end(), [&slots](const SlotPair& a, const SlotPair& b) {
        return slots[a.second].InventorySlotMergeItemContained->ItemId <
               slots[b.second].InventorySlotMergeItemContained->ItemId;
    });
    filledInventorySlots = filled;

    const int objects = static_cast<int>(inventorySlots.size());
    for (int k = 0; k < objects; ++k) {
        InventorySlotManager* slot = inventorySlots[k];
        if (k == objects - 1) {
            slot->SetInventoryExpandPanel(std::to_string(GetInventoryExpandPrice()));
        } else if (k < static_cast<int>(filledInventorySlots.size())) {
            const int itemId =
                slots[filledInventorySlots[k].second].InventorySlotMergeItemContained->ItemId;
            slot->SetMergeItemInventoryPanel(links_->mergeGridManager
                                                 ? links_->mergeGridManager->ItemImageOf(itemId)
                                                 : "item_" + std::to_string(itemId));
        } else {
            slot->SetEmptyInventoryPanel();
        }
    }
}

void InventoryManager::UpdateInventorySizes() {
    const int objects = static_cast<int>(inventorySlots.size());
    const int columns = ColumnCount();
    // Rounds up to whole rows: 21 objects in 5 columns give (21 + 4) / 5 = 5. The content gets the
    // height of all rows, while the panel stops growing at maxRowCount and the rest is scrolled.
    const int rows = (objects + columns - 1) / columns;
    contentHeight = rows * RowHeight();
    panelHeight = inventoryPanelBaseHeight + std::min(rows, maxRowCount) * RowHeight();
    if (inventoryContent) inventoryContent->SetHeight(contentHeight);
    if (inventoryPanel) inventoryPanel->SetHeight(panelHeight);
}

// ---- opening and closing ----

void InventoryManager::EnableInventory() {
    if (!links_) return;
    FilterInventory();
    inventoryShown = true;
    if (inventoryCanvas) inventoryCanvas->SetActive(true);
    if (inventoryFrame) inventoryFrame->Show();
}

void InventoryManager::DisableInventory() {
    inventoryShown = false;
    // With a frame, closing is left to its Hide; the canvas is switched off directly only when
    // there is no frame.
    if (inventoryFrame) {
        inventoryFrame->Hide();
    } else if (inventoryCanvas) {
        inventoryCanvas->SetActive(false);
    }
}

// ---- storing ----

void InventoryManager::PunchInventoryButton(float x, float y) {
    if (inventoryButton == nullptr) return;
    // A punch still running is finished first, so the new one does not start from a displaced
    // button.
    buttonPunch.Complete();
    buttonPunch = engine::DoPunchPosition(*inventoryButton, {x, y}, 0.3f, 10, 1.0f)
                      .SetEase(engine::Ease::InOutQuad);
}

bool InventoryManager::AddItemToInventory(const PlayerDataMergeItem& record) {
    if (!links_) return false;
    if (totalEmptyInventorySlots <= 0) {
        PunchInventoryButton(10, 0);
        return false;
    }
    if (links_ &&
        (record.ItemId < 0 ||
         record.ItemId >= static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size()))) {
        engine::Log::Error("bag refuses unknown merge item " + std::to_string(record.ItemId));
        return false;
    }
    int index = -1;
    for (int i = 0; i < SaveSlotCount(); ++i) {
        if (!(*links_->jsonPlayerData.PlayerInventorySlots)[i].ContainsItem) {
            index = i;
            break;
        }
    }
    if (index < 0) return false;
    engine::Log::Info("add item to inventory " + std::to_string(record.ItemId) + " " +
                      std::to_string(record.PanelId) + " " +
                      (record.TimeUnlocked ? "True" : "False"));
    links_->jsonPlayerDataManager.UpdatedPlayerInventorySlot(index, record);
    PunchInventoryButton(0, -10);
    --totalEmptyInventorySlots;
    return true;
}

// ---- taking out and buying ----

void InventoryManager::InventoryButtonClicked(int inventoryId) {
    if (!links_) return;
    if (inventoryId == SaveSlotCount()) {
        if (links_->currencyManager &&
            links_->currencyManager->DecreaseCoinsValue(GetInventoryExpandPrice())) {
            UpgradeInventory();
        }
        return;
    }
    if (inventoryId < 0 || inventoryId >= static_cast<int>(filledInventorySlots.size())) return;
    const auto [slot, saveIndex] = filledInventorySlots[inventoryId];
    if (!SlotHoldsItem(saveIndex) || links_->mergeGridManager == nullptr) return;
    if (EmptySlotOfUnknownItem(saveIndex)) {
        ++totalEmptyInventorySlots;
        FilterInventory();
        links_->jsonPlayerDataManager.SaveJsonPlayerData();
        return;
    }
    const PlayerDataMergeItem record =
        *(*links_->jsonPlayerData.PlayerInventorySlots)[saveIndex].InventorySlotMergeItemContained;
    InventorySlotManager* shown =
        inventoryId < static_cast<int>(inventorySlots.size()) ? inventorySlots[inventoryId] : slot;
    const engine::Vec2 origin = shown && shown->mergeItemImageObject
                                    ? shown->mergeItemImageObject->Position()
                                    : engine::Vec2{};
    if (!links_->mergeGridManager->AddMergeItemToGridRandomPositionLinear(record, false, origin)) {
        // The board is full: the item stays stored.
        if (shown) shown->PlayShakeAnimation();
        if (showBoardFull) showBoardFull();
        return;
    }
    if (shown) {
        shown->PlayMoveMergeItemAnimation(inventoryButton ? inventoryButton->Position() : origin);
    }
    links_->jsonPlayerDataManager.UpdatedPlayerInventorySlot(saveIndex, false);
    ++totalEmptyInventorySlots;
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
}

void InventoryManager::UpgradeInventory() {
    if (!inventorySlots.empty()) {
        InventorySlotManager* expand = inventorySlots.back();
        expand->PlayUnlockAnimation();
        expand->SetEmptyInventoryPanel();
    }
    links_->jsonPlayerDataManager.AddMergeItemInventorySlot();
    if (InventorySlotManager* next = AddInventorySlot(static_cast<int>(inventorySlots.size()))) {
        next->SetInventoryExpandPanel(std::to_string(GetInventoryExpandPrice()));
    }
    ++totalEmptyInventorySlots;
    UpdateInventorySizes();
    // The coins are paid: the new slot is kept at once.
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
}

void InventoryManager::OnDestroy() {
    // Stops the tween so that it does not run on after this manager is gone.
    buttonPunch.Kill();
}

}  // namespace wagtide
