// The operations of the save API on the record's lists.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/SaveListAccess.h"

namespace wagtide {

using savelist::CountOf;
using savelist::Ensure;
using savelist::EntryAt;

// --- Board items ---

void JsonPlayerDataManager::AddPlayerDataMergeItem(int panelId, int itemId, bool disabled,
                                                   ItemLockStatus itemLockStatus,
                                                   std::int64_t timeAdded, int totalSpawnCount,
                                                   std::int64_t unlockTimeStart,
                                                   bool timeUnlocked) {
    // The new item goes to the end of the list, so its index, which the other item methods take,
    // is the count before this call. With 12 items on record it becomes index 12. Nothing here
    // checks whether the panel is already taken.
    PlayerDataMergeItem item;
    item.PanelId = panelId;
    item.ItemId = itemId;
    item.Disabled = disabled;
    item.ItemLockStatus = itemLockStatus;
    // The timeAdded argument is stored as the cooldown time, the same field that
    // SetPlayerDataSpawnCount later overwrites with its timeReset.
    item.CooldownTime = timeAdded;
    item.TotalSpawnCount = totalSpawnCount;
    item.UnlockTimeStart = unlockTimeStart;
    item.TimeUnlocked = timeUnlocked;
    Ensure(Live().PlayerMergeItems).push_back(item);
}

// Replaces the whole record at the index, unlock times included. The Update methods below change
// only some fields and leave the rest as they were.
void JsonPlayerDataManager::SetPlayerDataMergeItem(int playerDataMergeItemIndex,
                                                   const PlayerDataMergeItem& playerDataMergeItem) {
    if (auto* item =
            EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex, "SetPlayerDataMergeItem"))
        *item = playerDataMergeItem;
}

void JsonPlayerDataManager::SetPlayerDataMergeItem(int playerDataMergeItemIndex, int panelId,
                                                   int itemId, bool disabled,
                                                   ItemLockStatus itemLockStatus,
                                                   std::int64_t cooldownTime, int totalSpawnCount,
                                                   std::int64_t unlockTimeStart,
                                                   bool timeUnlocked) {
    auto* item =
        EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex, "SetPlayerDataMergeItem");
    if (!item) return;
    item->PanelId = panelId;
    item->ItemId = itemId;
    item->Disabled = disabled;
    item->ItemLockStatus = itemLockStatus;
    item->CooldownTime = cooldownTime;
    item->TotalSpawnCount = totalSpawnCount;
    item->UnlockTimeStart = unlockTimeStart;
    item->TimeUnlocked = timeUnlocked;
}

// Leaves CooldownTime, UnlockTimeStart and TimeUnlocked untouched, so a running timer survives the
// change. Use SetPlayerDataMergeItem when those must change too.
void JsonPlayerDataManager::UpdatePlayerDataMergeItem(int playerDataMergeItemIndex, int panelId,
                                                      int itemId, bool disabled,
                                                      ItemLockStatus itemLockStatus,
                                                      int totalSpawnCount) {
    auto* item =
        EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex, "UpdatePlayerDataMergeItem");
    if (!item) return;
    item->PanelId = panelId;
    item->ItemId = itemId;
    item->Disabled = disabled;
    item->ItemLockStatus = itemLockStatus;
    item->TotalSpawnCount = totalSpawnCount;
}

// Changes what the item is without moving it: the panel, timers, spawn count and disabled flag
// stay. The newMergeItemIndex argument is stored as the item id, while playerDataMergeItemIndex is
// the position in the player's list.
void JsonPlayerDataManager::UpdatePlayerDataMergeItem(int playerDataMergeItemIndex,
                                                      int newMergeItemIndex,
                                                      ItemLockStatus itemLockStatus) {
    auto* item =
        EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex, "UpdatePlayerDataMergeItem");
    if (!item) return;
    item->ItemId = newMergeItemIndex;
    item->ItemLockStatus = itemLockStatus;
}

void JsonPlayerDataManager::UpdatePlayerDataMergeItemPanelId(int playerDataMergeItemIndex,
                                                             int panelId) {
    if (auto* item = EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex,
                             "UpdatePlayerDataMergeItemPanelId"))
        item->PanelId = panelId;
}

// Copies the given item's state into the entry but takes the panel from the panelId argument, so
// the PanelId inside playerDataMergeItem is ignored. The entry's own UnlockTimeStart and
// TimeUnlocked are kept.
void JsonPlayerDataManager::UpdatePlayerDataMergeItemPanelId(
    int playerDataMergeItemIndex, int panelId, const PlayerDataMergeItem& playerDataMergeItem) {
    auto* item = EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex,
                         "UpdatePlayerDataMergeItemPanelId");
    if (!item) return;
    item->Disabled = playerDataMergeItem.Disabled;
    item->CooldownTime = playerDataMergeItem.CooldownTime;
    item->ItemId = playerDataMergeItem.ItemId;
    item->ItemLockStatus = playerDataMergeItem.ItemLockStatus;
    item->TotalSpawnCount = playerDataMergeItem.TotalSpawnCount;
    item->PanelId = panelId;
}

void JsonPlayerDataManager::UpdatePlayerDataMergeItemActiveState(int playerDataMergeItemIndex,
                                                                 bool disabled) {
    if (auto* item = EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex,
                             "UpdatePlayerDataMergeItemActiveState"))
        item->Disabled = disabled;
}

void JsonPlayerDataManager::UpdatePlayerDataMergeItemLockState(int playerDataMergeItemIndex,
                                                               ItemLockStatus itemLockStatus) {
    if (auto* item = EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex,
                             "UpdatePlayerDataMergeItemLockState"))
        item->ItemLockStatus = itemLockStatus;
}

// Sets the spawn count and the cooldown time together, so a count that is reset always gets its
// matching time. AddPlayerDataSpawnCount changes the count alone.
void JsonPlayerDataManager::SetPlayerDataSpawnCount(int playerDataMergeItemIndex,
                                                    int newSpawnCountValue,
                                                    std::int64_t timeReset) {
    auto* item =
        EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex, "SetPlayerDataSpawnCount");
    if (!item) return;
    item->TotalSpawnCount = newSpawnCountValue;
    item->CooldownTime = timeReset;
}

// The addition is applied as given, with no lower or upper limit; a negative value lowers the
// count.
void JsonPlayerDataManager::AddPlayerDataSpawnCount(int playerDataMergeItemIndex, int addition) {
    if (auto* item =
            EntryAt(Live().PlayerMergeItems, playerDataMergeItemIndex, "AddPlayerDataSpawnCount"))
        item->TotalSpawnCount += addition;
}

void JsonPlayerDataManager::SetPayerMergeItemsIdObtained(int mergeItemId) {
    if (mergeItemId < 0) {
        engine::Log::Error("item id " + std::to_string(mergeItemId) +
                           " is negative and cannot be marked as obtained; ignored");
        return;
    }
    auto& obtained = Ensure(Live().PlayerMergeItemsIdObtained);
    const auto needed = static_cast<std::size_t>(mergeItemId) + 1;
    if (obtained.size() < needed) obtained.resize(needed, false);
    obtained[static_cast<std::size_t>(mergeItemId)] = true;
}

// Gives the list at least itemCount flags, the new ones false. It never shrinks the list or clears
// a flag, so it can be repeated freely. With zero or a negative count it does no more than make
// sure the list exists.
void JsonPlayerDataManager::PadPlayerMergeItemsIdObtained(int itemCount) {
    auto& obtained = Ensure(Live().PlayerMergeItemsIdObtained);
    if (itemCount > 0 && obtained.size() < static_cast<std::size_t>(itemCount))
        obtained.resize(static_cast<std::size_t>(itemCount), false);
}

// --- Inventory ---

void JsonPlayerDataManager::AddMergeItemInventorySlot() {
    // An empty slot still carries an item record, here with its lock status set to Unlocked;
    // ContainsItem is what tells whether the slot is in use.
    InventorySlot slot;
    slot.ContainsItem = false;
    PlayerDataMergeItem empty;
    empty.ItemLockStatus = ItemLockStatus::Unlocked;
    slot.InventorySlotMergeItemContained = empty;
    Ensure(Live().PlayerInventorySlots).push_back(slot);
}

void JsonPlayerDataManager::UpdatedPlayerInventorySlot(int inventoryIndex, bool containsItem) {
    auto* slot = EntryAt(Live().PlayerInventorySlots, inventoryIndex, "UpdatedPlayerInventorySlot");
    if (!slot) return;
    slot->ContainsItem = containsItem;
    // Emptying a slot swaps its record for a default one, so no data of the old item lingers.
    // Setting containsItem to true leaves the record as it is; the overload below is the one that
    // stores an item.
    if (!containsItem) slot->InventorySlotMergeItemContained = PlayerDataMergeItem{};
}

void JsonPlayerDataManager::UpdatedPlayerInventorySlot(
    int inventoryIndex, const PlayerDataMergeItem& playerDataMergeItem) {
    auto* slot = EntryAt(Live().PlayerInventorySlots, inventoryIndex, "UpdatedPlayerInventorySlot");
    if (!slot) return;
    slot->ContainsItem = true;
    // A slot read from a file may hold no item record; it gets one.
    PlayerDataMergeItem& own = slot->InventorySlotMergeItemContained.has_value()
                                   ? *slot->InventorySlotMergeItemContained
                                   : slot->InventorySlotMergeItemContained.emplace();
    // The fields are copied one by one into the slot's own record, so UnlockTimeStart, which is
    // not in this list, keeps the value the slot already had.
    own.Disabled = playerDataMergeItem.Disabled;
    own.CooldownTime = playerDataMergeItem.CooldownTime;
    own.ItemId = playerDataMergeItem.ItemId;
    own.PanelId = playerDataMergeItem.PanelId;
    own.ItemLockStatus = playerDataMergeItem.ItemLockStatus;
    own.TotalSpawnCount = playerDataMergeItem.TotalSpawnCount;
    own.TimeUnlocked = playerDataMergeItem.TimeUnlocked;
}

// --- Ready-to-spawn queue ---

void JsonPlayerDataManager::AddReadyToSpawnItem(const PlayerDataMergeItem& playerDataMergeItem) {
    // New items join at the back and RemoveItemFromReadyToSpawn takes from the front, so the queue
    // runs first in, first out.
    Ensure(Live().PlayerReadyToSpawnMergeItemList).push_back(playerDataMergeItem);
}

void JsonPlayerDataManager::RemoveItemFromReadyToSpawn() {
    auto& queue = Live().PlayerReadyToSpawnMergeItemList;
    // This check has to come before the erase: it covers an empty queue, and erasing the begin of
    // an empty vector is undefined.
    if (!EntryAt(queue, 0, "RemoveItemFromReadyToSpawn")) return;
    queue->erase(queue->begin());
}

// Takes an item out of the middle of the queue. Those behind it move up one place, so indexes a
// caller holds past this one are out of date afterwards.
void JsonPlayerDataManager::RemoveReadyToSpawnItemAt(int index) {
    auto& queue = Live().PlayerReadyToSpawnMergeItemList;
    if (!EntryAt(queue, index, "RemoveReadyToSpawnItemAt")) return;
    queue->erase(queue->begin() + index);
}

// --- Puppies ---

void JsonPlayerDataManager::AddPlayerPuppy(int newPuppyId, const std::string& newPuppyName,
                                           PuppyType puppyType) {
    PlayerPuppy puppy;
    puppy.puppyId = newPuppyId;
    puppy.puppyName = newPuppyName;
    puppy.puppyType = puppyType;
    // The quest list must exist before the loop, which pushes into it directly.
    puppy.puppyQuests.emplace();
    // The order fixes each quest's position: Heart is 0, Mind 1 and Body 2. QuestAt finds quests
    // by that position, while FirstQuestOfType goes by the stored type, so reordering this list
    // would change which quest a position-based call reaches.
    for (QuestType type : {QuestType::Heart, QuestType::Mind, QuestType::Body}) {
        PuppyQuest quest;
        quest.QuestType = type;
        // A new puppy starts with its quests marked as achieved, so none is open until
        // SetNewPuppyQuest or SetNewPuppyQuestItem clears the flag.
        quest.puppyQuestTypeAchieved = true;
        // One starting entry makes item index 0 valid, which SetNewPuppyQuestItem needs because it
        // rewrites an existing entry and never adds one.
        PuppyQuestItem item;
        item.questItemIdRequired = 10;
        item.questItemIdTotalRequired = 0;
        quest.puppyQuestItems = std::vector<PuppyQuestItem>{item};
        puppy.puppyQuests->push_back(std::move(quest));
    }
    Ensure(Live().PlayerPuppies).push_back(std::move(puppy));
    // Adding a puppy saves at once, after the puppy is complete and in the list. Most setters here
    // change the record without calling the save themselves.
    SaveJsonPlayerData();
}

namespace {

// Puppy points: an index at or past the end is ignored.
PlayerPuppy* PuppyForPoints(JsonPlayerData& record, int puppyIndex, const char* operation) {
    // The sign is tested first because a negative index cast to an unsigned size would look like
    // one past the end and be dropped here. Instead it goes on to EntryAt with the operation's
    // name.
    if (puppyIndex >= 0 && static_cast<std::size_t>(puppyIndex) >= CountOf(record.PlayerPuppies))
        return nullptr;
    return EntryAt(record.PlayerPuppies, puppyIndex, operation);
}

// Goes by position at both levels, puppy and then quest, and gives null as soon as either lookup
// fails. The pointer leads into the record's own lists, so it must not be kept across a call that
// adds or removes entries.
PuppyQuest* QuestAt(JsonPlayerData& record, int puppyIndex, int questIndex, const char* operation) {
    auto* puppy = EntryAt(record.PlayerPuppies, puppyIndex, operation);
    return puppy ? EntryAt(puppy->puppyQuests, questIndex, operation) : nullptr;
}

// Searches by stored type, not by position, and returns the first match. A puppy without a quest
// list and one without that type both give null.
PuppyQuest* FirstQuestOfType(PlayerPuppy& puppy, QuestType questType) {
    if (!puppy.puppyQuests) return nullptr;
    for (auto& quest : *puppy.puppyQuests)
        if (quest.QuestType == questType) return &quest;
    return nullptr;
}

}  // namespace

// Adds to the running total with no limit in either direction. It completes no quest and does not
// save; the Mind and Body versions work alike on their own totals.
void JsonPlayerDataManager::AddPlayerPuppyHeart(int puppyIndex, int heartPoints) {
    if (auto* puppy = PuppyForPoints(Live(), puppyIndex, "AddPlayerPuppyHeart"))
        puppy->puppyCurrentHeartPoints += heartPoints;
}

void JsonPlayerDataManager::AddPlayerPuppyMind(int puppyIndex, int mindPoints) {
    if (auto* puppy = PuppyForPoints(Live(), puppyIndex, "AddPlayerPuppyMind"))
        puppy->puppyCurrentMindPoints += mindPoints;
}

void JsonPlayerDataManager::AddPlayerPuppyBody(int puppyIndex, int bodyPoints) {
    if (auto* puppy = PuppyForPoints(Live(), puppyIndex, "AddPlayerPuppyBody"))
        puppy->puppyCurrentBodyPoints += bodyPoints;
}

// Opens a quest by clearing its achieved flag and replacing all its items. Both ids serve as
// positions: puppyId 2 means the third puppy in the list, whatever puppyId that puppy stores.
void JsonPlayerDataManager::SetNewPuppyQuest(int puppyId, int playerDataPuppyQuestTypeId,
                                             std::vector<PuppyQuestItem> puppyQuestItemsToSet) {
    auto* quest = QuestAt(Live(), puppyId, playerDataPuppyQuestTypeId, "SetNewPuppyQuest");
    if (!quest) return;
    quest->puppyQuestTypeAchieved = false;
    // The list was passed by value, so it can be moved into the quest without another copy. An
    // empty list is stored as it is.
    quest->puppyQuestItems = std::move(puppyQuestItemsToSet);
}

void JsonPlayerDataManager::SetNewPuppyQuestItem(int puppyId, int playerDataPuppyQuestTypeId,
                                                 int puppyQuestIndex, int puppyQuestItemId) {
    auto* quest = QuestAt(Live(), puppyId, playerDataPuppyQuestTypeId, "SetNewPuppyQuestItem");
    if (!quest) return;
    // The quest is reopened before the item index is looked up, so the flag is cleared even when
    // that index has no entry.
    quest->puppyQuestTypeAchieved = false;
    // Only the required id changes. The entry's highlighted and acquired flags carry over;
    // SetMergeQuestStatus can set them.
    if (auto* item = EntryAt(quest->puppyQuestItems, puppyQuestIndex, "SetNewPuppyQuestItem"))
        item->questItemIdRequired = puppyQuestItemId;
}

void JsonPlayerDataManager::SetPuppyQuestAchieved(int puppyIndex, QuestType questType) {
    auto* puppy = EntryAt(Live().PlayerPuppies, puppyIndex, "SetPuppyQuestAchieved");
    if (!puppy) return;
    // A puppy that has no quest of this type changes nothing, but the save below still runs. A bad
    // puppy index returns earlier, without a save.
    if (auto* quest = FirstQuestOfType(*puppy, questType)) quest->puppyQuestTypeAchieved = true;
    SaveJsonPlayerData();
}

// Marks one item of a quest as both acquired and highlighted. It does not check whether the
// quest's other items are done: closing the quest is left to SetPuppyQuestAchieved.
void JsonPlayerDataManager::SetPuppyQuestItemAchieved(int puppyIndex, QuestType questType,
                                                      int questTypeIndex) {
    auto* puppy = EntryAt(Live().PlayerPuppies, puppyIndex, "SetPuppyQuestItemAchieved");
    if (!puppy) return;
    auto* quest = FirstQuestOfType(*puppy, questType);
    if (!quest) return;
    if (auto* item = EntryAt(quest->puppyQuestItems, questTypeIndex, "SetPuppyQuestItemAchieved")) {
        item->questItemHighlightedBefore = true;
        item->questItemAcquired = true;
    }
}

// Sets both flags to the given values, so unlike SetPuppyQuestItemAchieved it can also clear them.
// It finds the quest by position, not by type.
void JsonPlayerDataManager::SetMergeQuestStatus(int puppyIndex, int puppyQuestIndex,
                                                int puppyQuestItemIndex,
                                                bool highlightedBeforeState,
                                                bool questItemAcquired) {
    auto* quest = QuestAt(Live(), puppyIndex, puppyQuestIndex, "SetMergeQuestStatus");
    if (!quest) return;
    if (auto* item = EntryAt(quest->puppyQuestItems, puppyQuestItemIndex, "SetMergeQuestStatus")) {
        item->questItemHighlightedBefore = highlightedBeforeState;
        item->questItemAcquired = questItemAcquired;
    }
}

// --- Map ---

void JsonPlayerDataManager::AddMapArea() {
    auto& areas = Ensure(Live().PlayerMapAreas);
    PlayerMapArea area;
    // Taken before the push, so the id equals the area's index: the first area gets 0, the next 1.
    // The other map methods rely on this when they use an area id as a position.
    area.MapAreaId = static_cast<int>(areas.size());
    area.MapActive = true;
    areas.push_back(std::move(area));
}

void JsonPlayerDataManager::AddMapAreaNode(int mapAreaId, bool mapAreaNodeActive) {
    auto* area = EntryAt(Live().PlayerMapAreas, mapAreaId, "AddMapAreaNode");
    if (!area) return;
    auto& nodes = Ensure(area->MapAreaNodes);
    PlayerMapAreaNode node;
    // The id is the node's position at the time it is added: with 3 nodes present the new one gets
    // 3.
    node.MapAreaNodeId = static_cast<int>(nodes.size());
    node.MapAreaNodeActive = mapAreaNodeActive;
    // Creates an empty list, so a new node has a list of items handed in rather than none at all.
    node.ItemsHandedIn.emplace();
    nodes.push_back(std::move(node));
}

void JsonPlayerDataManager::AddCompletedMapAreaNode(int mapAreaId) {
    auto* area = EntryAt(Live().PlayerMapAreas, mapAreaId, "AddCompletedMapAreaNode");
    if (!area) return;
    auto& nodes = Ensure(area->MapAreaNodes);
    PlayerMapAreaNode node;
    // The id of the current last node, not a new one.
    node.MapAreaNodeId = static_cast<int>(nodes.size()) - 1;
    // The node is added as already finished, with completion, reward claim and the unlock of the
    // next area all set, so nothing is left to do on it.
    node.MapAreaNodeCompleted = true;
    node.MapAreaNodeRewardClaimed = true;
    node.MapAreaNodeNextAreaUnlocked = true;
    node.ItemsHandedIn.emplace();
    nodes.push_back(std::move(node));
}

// Later nodes move down one place but keep their stored MapAreaNodeId. Removing index 1 from ids
// 0, 1, 2 leaves id 2 at index 1, so after a removal a node's id and its position can differ.
void JsonPlayerDataManager::RemoveMapAreaNode(int mapAreaId, int index) {
    auto* area = EntryAt(Live().PlayerMapAreas, mapAreaId, "RemoveMapAreaNode");
    // The area is tested first because the second lookup reads through it. Once both pass, the
    // node list exists and the index is within it, which the erase needs.
    if (!area || !EntryAt(area->MapAreaNodes, index, "RemoveMapAreaNode")) return;
    area->MapAreaNodes->erase(area->MapAreaNodes->begin() + index);
}

void JsonPlayerDataManager::SetMapUnlocked(int mapId, bool unlocked) {
    if (auto* area = EntryAt(Live().PlayerMapAreas, mapId, "SetMapUnlocked"))
        area->MapUnlocked = unlocked;
}

void JsonPlayerDataManager::SetMapAreaActive(int mapId, bool mapAreaActive) {
    if (auto* area = EntryAt(Live().PlayerMapAreas, mapId, "SetMapAreaActive"))
        area->MapActive = mapAreaActive;
}

void JsonPlayerDataManager::SetMapAreaCompleted(int mapAreaId, bool mapAreaCompleted) {
    auto* area = EntryAt(Live().PlayerMapAreas, mapAreaId, "SetMapAreaCompleted");
    if (!area) return;
    area->MapAreaCompleted = mapAreaCompleted;
    // Reached only when the area was found, so a bad id triggers no save. The neighbouring area
    // setters do not save.
    SaveJsonPlayerData();
}

void JsonPlayerDataManager::SetMapAreaRewardClaimed(int mapAreaId, bool rewardClaimed) {
    if (auto* area = EntryAt(Live().PlayerMapAreas, mapAreaId, "SetMapAreaRewardClaimed"))
        area->MapAreaRewardClaimed = rewardClaimed;
}

// Despite the name this sets a flag on the area, not on a node. An id at or past the end returns
// quietly, while a negative one goes on to EntryAt.
void JsonPlayerDataManager::SetMapAreaNodeRead(int mapAreaId, bool read) {
    auto& areas = Live().PlayerMapAreas;
    if (mapAreaId >= 0 && static_cast<std::size_t>(mapAreaId) >= CountOf(areas)) return;
    if (auto* area = EntryAt(areas, mapAreaId, "SetMapAreaNodeRead"))
        area->MapIntroductionRead = read;
}

namespace {

struct MapNodeFlags {
    bool completed, rewardClaimed, active, nextAreaUnlocked, unlocked;
};

void SetMapNodeFlags(JsonPlayerData& record, int mapAreaId, int mapAreaNodeId,
                     const MapNodeFlags& flags, const char* operation) {
    auto* area = EntryAt(record.PlayerMapAreas, mapAreaId, operation);
    if (!area || mapAreaNodeId < 0 ||
        static_cast<std::size_t>(mapAreaNodeId) >= CountOf(area->MapAreaNodes))
        return;
    auto& node = (*area->MapAreaNodes)[static_cast<std::size_t>(mapAreaNodeId)];
    node.MapAreaNodeCompleted = flags.completed;
    node.MapAreaNodeRewardClaimed = flags.rewardClaimed;
    node.MapAreaNodeActive = flags.active;
    node.MapAreaNodeNextAreaUnlocked = flags.nextAreaUnlocked;
    node.MapAreaNodeUnlocked = flags.unlocked;
    auto& unlocked = Ensure(area->UnlockedMapAreaNodes);
    if (std::find(unlocked.begin(), unlocked.end(), mapAreaNodeId) == unlocked.end())
        unlocked.push_back(mapAreaNodeId);
}

}  // namespace

void JsonPlayerDataManager::OpenMapAreaNode(int mapAreaId, int mapAreaNodeId) {
    SetMapNodeFlags(Live(), mapAreaId, mapAreaNodeId,
                    {.completed = false,
                     .rewardClaimed = false,
                     .active = true,
                     .nextAreaUnlocked = false,
                     .unlocked = true},
                    "OpenMapAreaNode");
}

void JsonPlayerDataManager::RestoreMapAreaNode(int mapAreaId, int mapAreaNodeId) {
    SetMapNodeFlags(Live(), mapAreaId, mapAreaNodeId,
                    {.completed = true,
                     .rewardClaimed = true,
                     .active = false,
                     .nextAreaUnlocked = true,
                     .unlocked = true},
                    "RestoreMapAreaNode");
    RecordEvent("MapArea" + std::to_string(mapAreaId) + "Node" + std::to_string(mapAreaNodeId));
}

// --- Buildings ---

void JsonPlayerDataManager::AddPlayerBuilding(const PlayerBuilding& playerBuilding) {
    Ensure(Live().PlayerBuildings).push_back(playerBuilding);
}

// Raises the level by one per call with no upper limit here, so the caller has to check the
// maximum. As in the other building methods, buildingId is the position in the list.
void JsonPlayerDataManager::UpgradeBuildingLevel(int buildingId) {
    if (auto* building = EntryAt(Live().PlayerBuildings, buildingId, "UpgradeBuildingLevel"))
        building->UpgradeLevel += 1;
}

void JsonPlayerDataManager::UpdateBuildingLastRefreshTime(int buildingId,
                                                          std::int64_t lastRefresh) {
    if (auto* building =
            EntryAt(Live().PlayerBuildings, buildingId, "UpdateBuildingLastRefreshTime"))
        building->LastRefresh = lastRefresh;
}

namespace {

// A building's slot; a slot index at or past the end is ignored.
InventorySlot* BuildingSlot(JsonPlayerData& record, int buildingId, int slotId,
                            const char* operation) {
    // The building goes through EntryAt for any index, so only the slot index gets the quiet
    // return for a value past the end.
    auto* building = EntryAt(record.PlayerBuildings, buildingId, operation);
    if (!building) return nullptr;
    if (slotId >= 0 && static_cast<std::size_t>(slotId) >= CountOf(building->InventorySlots))
        return nullptr;
    return EntryAt(building->InventorySlots, slotId, operation);
}

}  // namespace

// Changes only the flag. The item record stays in the slot even when it is marked empty, unlike in
// UpdatedPlayerInventorySlot, so read ContainsItem before using the record.
void JsonPlayerDataManager::UpdatePlayerBuildingInventorySlot(int buildingId, int inventorySlotId,
                                                              bool containsItem) {
    if (auto* slot =
            BuildingSlot(Live(), buildingId, inventorySlotId, "UpdatePlayerBuildingInventorySlot"))
        slot->ContainsItem = containsItem;
}

void JsonPlayerDataManager::UpdatePlayerBuildingInventorySlot(
    int buildingId, int inventorySlotId, const PlayerDataMergeItem& playerDataMergeItem) {
    auto* slot =
        BuildingSlot(Live(), buildingId, inventorySlotId, "UpdatePlayerBuildingInventorySlot");
    if (!slot) return;
    slot->ContainsItem = true;
    // The whole record is replaced, panel and unlock times included, and a slot that had no record
    // gets one.
    slot->InventorySlotMergeItemContained = playerDataMergeItem;
}

void JsonPlayerDataManager::AddPlayerBuildingInventorySlot(int buildingId,
                                                           const InventorySlot& inventorySlot) {
    if (auto* building =
            EntryAt(Live().PlayerBuildings, buildingId, "AddPlayerBuildingInventorySlot"))
        Ensure(building->InventorySlots).push_back(inventorySlot);
}

// --- Daily shop offers ---

void JsonPlayerDataManager::AddDailyShopOffer() {
    // Appends an offer with default values, to be filled in later through SetDailyShopOffer.
    Ensure(Live().DailyShopOffers).push_back(PlayerDailyShopOffer{});
}

// Offers after the removed one move down by one. To remove several by index, work from the highest
// to the lowest.
void JsonPlayerDataManager::RemoveDailyShopOffer(int indexToRemove) {
    auto& offers = Live().DailyShopOffers;
    if (!EntryAt(offers, indexToRemove, "RemoveDailyShopOffer")) return;
    offers->erase(offers->begin() + indexToRemove);
}

void JsonPlayerDataManager::UpdateDailyShopOfferPurchaseCount(int indexToChange, int addition) {
    auto& offers = Live().DailyShopOffers;
    // An index past the end is ignored quietly; a negative one is left for EntryAt, as with the
    // puppy points.
    if (indexToChange >= 0 && static_cast<std::size_t>(indexToChange) >= CountOf(offers)) return;
    if (auto* offer = EntryAt(offers, indexToChange, "UpdateDailyShopOfferPurchaseCount"))
        offer->TotalPurchased += addition;
}

void JsonPlayerDataManager::SetDailyShopOffer(
    int index, const PlayerDailyShopOffer& playerDailyShopOfferToSet) {
    // A negative index stops here, before the offer list could be created and before the cast
    // below would turn it into a huge position.
    if (index < 0) {
        savelist::InRange(0, index, "SetDailyShopOffer");
        return;
    }
    auto& offers = Ensure(Live().DailyShopOffers);
    const auto at = static_cast<std::size_t>(index);
    if (at < offers.size()) {
        offers[at] = playerDailyShopOfferToSet;
        return;
    }
    // The store sizes the list before it sets offers, so this is not reached in play: an index
    // past the count appends the record (index - count) times; an index equal to the count
    // changes nothing.
    const std::size_t copies = at - offers.size();
    offers.insert(offers.end(), copies, playerDailyShopOfferToSet);
}

// --- Events and sessions ---

bool JsonPlayerDataManager::AddEvent(CustomAnalyticsEventTypes customAnalyticsEventTypes,
                                     const CustomAnalyticsEventType& customAnalyticsEventType) {
    if (customAnalyticsEventTypes != CustomAnalyticsEventTypes::InAppPurchase) {
        engine::Log::Error("only in-app purchases are kept as save events; event type " +
                           std::to_string(static_cast<int>(customAnalyticsEventTypes)) +
                           " ignored");
        return false;
    }
    Ensure(Live().InAppPurchases).push_back(customAnalyticsEventType);
    RecordEvent("inAppPurchase",
                {{"purchaseId", customAnalyticsEventType.EventName.value_or(std::string())}});
    return true;
}

void JsonPlayerDataManager::AddDailySession(std::int64_t currentDay, std::int64_t sessionLength,
                                            std::int64_t alreadyRecorded) {
    auto& sessions = Ensure(Live().DailySessions);
    for (auto& day : sessions) {
        if (day.DayInUnix != currentDay) continue;
        auto& lengths = Ensure(day.SessionLength);
        if (alreadyRecorded >= 0 && !lengths.empty()) {
            lengths.back() += sessionLength - alreadyRecorded;
        } else if (lengths.size() >= kMaxSessionsPerDay) {
            lengths.back() += sessionLength;
        } else {
            lengths.push_back(sessionLength);
        }
        return;
    }
    PlayerSessionData day;
    day.DayInUnix = currentDay;
    day.SessionLength = std::vector<std::int64_t>{sessionLength};
    sessions.push_back(std::move(day));
    // Days come in time order: the oldest are at the front.
    if (sessions.size() > kMaxSessionDays)
        sessions.erase(sessions.begin(), sessions.begin() + static_cast<std::ptrdiff_t>(
                                                                sessions.size() - kMaxSessionDays));
}

}  // namespace wagtide
