#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/ItemImage.h"
#include "game/board/MergeItemInField.h"

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BoardQuestHandIn;
class BoardSounds;
class BoardTasks;
class CurrencyManager;
class DragAndDropManager;
class GameData;
class BoardItemStorage;
class JsonPlayerDataManager;
class MapQuestCompletionChecker;
class MergeGridHighlightManager;
class MergeGridLoader;
class MergeGridNavigationManager;
class MergeItemAnimationManager;
class MergeItemManager;
class MergeItemPanelManager;
class PopUpManager;
class ReadyToSpawnManager;
class SelectionManager;
class TimeManager;
enum class ItemLockStatus;
class JsonPlayerData;
struct MergeItem;
struct PlayerDataMergeItem;

// The board: a grid of panels, each holding at most one item. It loads the board from the save,
// places, moves, merges, swaps and removes items, spawns from generators and pays out
// consumables, and keeps the index of board items by item id and lock state.
//
// Every item object is bound for the whole run to one slot of the save's board list. Removing an
// item hides its object and frees its slot; the next placement takes the object and slot freed
// last, so the board never holds more items than there are slots.
class MergeGridManager : public engine::Component {
  public:
    MergeGridManager();

    // What the board talks to beyond its own parts, handed over once (by the main scene's
    // composition root, after the clock has started). The pointers may be null where a scene or
    // a test has no such part: what would use them then does nothing.
    struct Links {
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        GameData& gameData;
        CurrencyManager& currencyManager;
        // Where an item goes when the board is full (the bag).
        BoardItemStorage* inventoryManager = nullptr;
        SelectionManager* selectionManager = nullptr;
        TimeManager* timeManager = nullptr;
        ReadyToSpawnManager* readyToSpawnManager = nullptr;
        MapQuestCompletionChecker* mapQuestCompletionChecker = nullptr;
        // Re-checks the quests when the board changes.
        BoardTasks* tasksManager = nullptr;
        // Takes an item dropped on the puppy beside the board.
        BoardQuestHandIn* puppyQuestManager = nullptr;
        BoardSounds* audioManager = nullptr;
        // Tells the player why a tap is refused (a full board).
        PopUpManager* popUpManager = nullptr;
    };

    // Takes the links and places the saved items on the board.
    void LoadGrid(const Links& links);

    std::vector<MergeItemInField>& GetMergeItemsInField() { return mergeItemsInField; }

    // Places a new item on the first empty panel; false when the board has no free object or
    // no empty panel.
    bool AddMergeItemToGridRandomPositionLinear(PlayerDataMergeItem record, bool playMoveAnimation,
                                                engine::Vec2 startPosition);
    // Whether a new item would find an empty panel and a free object now.
    bool HasRoomForNewItem() const;
    // Places on the given panel; an occupant goes to the ready-to-spawn queue first. When no
    // free object is left the record itself goes to the queue and the call returns false.
    bool AddMergeItemToGridOnSpecificPanelId(int panelIdToAttempt, PlayerDataMergeItem record,
                                             bool playMoveAnimation, engine::Vec2 startPosition);

    // Removes an item from the board; an item that is already off the board is left alone.
    void DisableMergeItem(MergeItemManager* mergeItem);
    // Removes up to totalToDisable items of one id and lock state, the most recently listed
    // first; true when at least one went.
    bool DisableMergeItemById(int itemId, int totalToDisable,
                              ItemLockStatus lockStatusToRemoveFrom);

    // Drops (called by the drag-and-drop layer).
    bool MergeItemDragOnAnotherMergeItemAttempt(MergeItemManager* mergeItemDragged,
                                                MergeItemManager* mergeItemDroppedOn);
    void MergeItemDroppedOnEmptyPanel(MergeItemManager* mergeItemDragged,
                                      MergeItemPanelManager* panelDroppedOn);
    void FailedDrag(MergeItemManager* mergeItemDragged);
    void AddMergeItemToInventory(MergeItemManager* mergeItemDragged);
    void HandInQuestItemAttempt(MergeItemManager* mergeItemDragged);

    // A tap on the selected item: a consumable pays out, a generator spawns.
    void MergeItemDoubleTappedEvent(MergeItemManager* mergeItem);
    // Says that the board has no free panel: a toast where the scene has one, else the pop-up.
    void ShowBoardFull();

    // Reading the board.
    PlayerDataMergeItem& SlotRecord(const MergeItemManager* mergeItem) const;
    bool IsOnBoard(const MergeItemManager* mergeItem) const;
    MergeItemManager* ItemOnPanel(int panelId) const;
    bool IsHighestOfBranch(int itemId) const;
    int SellValue(const MergeItem& item) const;
    const ItemImage& ItemImageOf(int itemId) const;

    // Board geometry (may be changed by the scene before loading).
    int gridWidth = 7;
    int gridHeight = 9;

    // Scene references.
    std::vector<MergeItemPanelManager*> mergeItemPanels;
    MergeGridLoader* mergeGridLoader = nullptr;
    MergeGridNavigationManager* mergeGridNavigationManager = nullptr;
    MergeGridHighlightManager* mergeGridHighlightManager = nullptr;
    DragAndDropManager* dragAndDropManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
    engine::Random* random = nullptr;
    // Removed item objects are moved under it (the item layer of the board).
    engine::SceneObject* mergeItemsCanvas = nullptr;

    // Every item object in slot order; the free ones, last freed at the back.
    std::vector<MergeItemManager*> mergeItems;
    std::vector<MergeItemManager*> inactiveMergeItems;
    std::vector<int> inactivePlayerDataMergeItems;
    std::vector<MergeItemInField> mergeItemsInField;

  private:
    bool AddMergeItemToGridSpiralLoop(int startPanelId, PlayerDataMergeItem record,
                                      bool playMoveAnimation, engine::Vec2 startPosition);
    bool AddMergeItemToGrid(PlayerDataMergeItem record, bool playMoveAnimation,
                            engine::Vec2 startPosition, engine::Vec2 endPosition);
    void UpdateFieldMergeItem(MergeItemManager* mergeItem, bool removeFieldMergeItem);

    void MergeItems(MergeItemManager* mergeItemDragged, MergeItemManager* mergeItemDroppedOn);
    void SwapMergeItems(MergeItemManager* mergeItemDragged, MergeItemManager* mergeItemDroppedOn);
    void UnlockSurrounding(int startPanelId, int totalToCheck);
    void UpdateMergeItem(MergeItemManager* mergeItemToUpdate, int playerDataMergeItemIndex,
                         int panelId, int itemId, bool disabled, ItemLockStatus itemLockStatus,
                         std::int64_t cooldownTime, int totalSpawnCount,
                         std::int64_t unlockTimeStart, bool timeUnlocked);

    void ConsumeMergeItem(MergeItemManager* mergeItem);
    void SpawnFromGenerator(MergeItemManager* generator);
    int GenerateRarity(const std::vector<int>& chanceIsRare);
    void CheckMergeItemSpawnHighlight(MergeItemManager* mergeItem);
    bool HasEmptyPanel() const;

    const MergeItem& CatalogueItem(int itemId) const;
    bool IsKnownItem(int itemId) const;
    MergeItemPanelManager* Panel(int panelId) const;
    std::int64_t Now() const;
    void CheckTasks();

    std::optional<Links> links_;
};

}  // namespace wagtide
