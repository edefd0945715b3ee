/*
 * Turns the saved slot list into item objects and fills the lists the grid manager works with
 * afterwards. Each slot gets one object, whether or not it holds an item, so slot index and object
 * stay paired. Records that cannot be shown are repaired first; the slot then goes either to its
 * panel and the per-item index or to the two free lists. The panels fill up as the loop runs, so
 * earlier slots win a contested panel.
 */
#include "game/board/MergeGridLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {
namespace {

bool IsLockStatus(ItemLockStatus status) {
    return status == ItemLockStatus::Cobweb || status == ItemLockStatus::Locked ||
           status == ItemLockStatus::Unlocked;
}

// Any status other than Cobweb or Locked falls through to the unlocked list, so callers must have
// ruled out invalid values with IsLockStatus.
std::vector<MergeItemManager*>& ListFor(MergeItemInField& field, ItemLockStatus status) {
    if (status == ItemLockStatus::Cobweb) return field.cobwebMergeItemsInField;
    if (status == ItemLockStatus::Locked) return field.lockedMergeItemsInField;
    return field.unlockedMergeItemsInField;
}

}  // namespace

void MergeGridLoader::LoadMergeGrid(JsonPlayerData* jsonPlayerData,
                                    JsonPlayerDataManager* jsonPlayerDataManager,
                                    GameData* gameData, DragAndDropManager* dragAndDropManager,
                                    const std::vector<MergeItemPanelManager*>& mergeItemPanels,
                                    std::vector<MergeItemManager*>& mergeItems,
                                    std::vector<MergeItemManager*>& inactiveMergeItems,
                                    std::vector<int>& inactivePlayerDataMergeItems,
                                    std::vector<MergeItemInField>& mergeItemsInField) {
    const auto& catalogue = gameData->mergeItems.MergeItemsData;
    // The index has one entry per catalogue item and is rebuilt from nothing. The other three
    // output lists are only appended to, so they are expected to be empty on entry.
    mergeItemsInField.clear();
    mergeItemsInField.resize(catalogue.size());

    if (dragAndDropManager) {
        for (MergeItemPanelManager* panel : mergeItemPanels) {
            dragAndDropManager->SetMergeItemPanelEvents(panel->GetMergeItemPanelEventHandler());
        }
    }
    // A save without a board list gets an empty one. The loop then makes no objects, and the
    // number of slots is also the limit on items the board can hold.
    if (!jsonPlayerData->PlayerMergeItems) jsonPlayerData->PlayerMergeItems.emplace();
    auto& slots = *jsonPlayerData->PlayerMergeItems;
    const int panelCount = static_cast<int>(mergeItemPanels.size());
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        PlayerDataMergeItem& record = slots[i];
        MergeItemManager* object = mergeItem();
        object->playerDataMergeItemIndex = i;

        // Free slots skip both checks below, so a disabled record may carry any item or panel id.
        const bool knownItem =
            record.ItemId >= 0 && record.ItemId < static_cast<int>(catalogue.size());
        const bool onBoard = record.PanelId >= 0 && record.PanelId < panelCount;
        if (!record.Disabled && (!knownItem || !IsLockStatus(record.ItemLockStatus))) {
            // Nothing can show this item: its slot becomes free instead of breaking the board.
            engine::Log::Error("board slot " + std::to_string(i) + " holds unknown merge item " +
                               std::to_string(record.ItemId) + ", slot freed");
            jsonPlayerDataManager->UpdatePlayerDataMergeItemActiveState(i, true);
        } else if (!record.Disabled &&
                   (!onBoard || mergeItemPanels[record.PanelId]->ContainsMergeItem())) {
            // Its panel is off the board or already taken: the item waits in the ready-to-spawn
            // queue and its slot becomes free.
            engine::Log::Error("board slot " + std::to_string(i) + " has no free panel " +
                               std::to_string(record.PanelId) + ", item " +
                               std::to_string(record.ItemId) +
                               " moved to the ready-to-spawn queue");
            // The copy is taken before the slot is freed, so the queued record still has Disabled
            // false. If slots 3 and 8 both name panel 12, slot 3 keeps it and slot 8 is queued.
            PlayerDataMergeItem queued = record;
            queued.PanelId = 0;
            jsonPlayerDataManager->AddReadyToSpawnItem(queued);
            jsonPlayerDataManager->UpdatePlayerDataMergeItemActiveState(i, true);
        }

        // Disabled is read again here, so the repairs above rely on the save manager setting it in
        // this same record.
        if (record.Disabled) {
            object->DisableMergeItem();
            // The object and its slot index go to the same position in both lists, because the
            // grid manager later takes the last entry of each as a pair.
            inactiveMergeItems.push_back(object);
            inactivePlayerDataMergeItems.push_back(i);
        } else {
            const MergeItem& item = catalogue[record.ItemId];
            const ItemImage image =
                record.ItemId < static_cast<int>(gameData->mergeItemImages.size())
                    ? gameData->mergeItemImages[record.ItemId]
                    : ItemImage{};
            object->SetMergeItemData(i, image, record.ItemLockStatus, item, record.PanelId);
            // Marks the panel as taken, which is what the occupancy check finds when a later slot
            // names the same panel.
            mergeItemPanels[record.PanelId]->SetFullPanel(object);
            ListFor(mergeItemsInField[record.ItemId], record.ItemLockStatus).push_back(object);
            if (record.ItemLockStatus == ItemLockStatus::Unlocked) {
                object->PlaySpawnPossibilityAnimation(item.ItemSpawn);
                jsonPlayerDataManager->SetPayerMergeItemsIdObtained(record.ItemId);
            }
        }
        if (onBoard)
            object->SetPosition(mergeItemPanels[record.PanelId]->GetMergeItemPanelPosition());
        // Free objects get their events too, since they are reused for new items without passing
        // through here again.
        if (dragAndDropManager) dragAndDropManager->SetMergeItemEvents(object);
        mergeItems.push_back(object);
    }
}

}  // namespace wagtide
