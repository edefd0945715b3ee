#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/board/BoardItemStorage.h"
#include "game/board/MergeItemInField.h"

namespace engine {
class GridLayout;
class SceneObject;
}  // namespace engine

namespace wagtide {

class CurrencyManager;
class GameData;
class InventorySlotManager;
class JsonPlayerData;
class JsonPlayerDataManager;
class MergeGridManager;
class PopUpFrame;
struct PlayerDataMergeItem;

// The storage bag beside the board. A board item dropped on the inventory button is stored in
// the first empty save slot; the inventory screen shows the stored items packed at the start,
// sorted by item id, and a tap on one puts it back on the first empty panel of the board. The
// last slot on screen buys one more slot for coins.
//
// An item is always in exactly one place: a stored item has left the board, and an item taken
// out is placed on the board before its slot is emptied. Storing and taking out write the save
// at once, so a crash cannot bring an item back in both places or lose it.
class InventoryManager : public engine::Component, public BoardItemStorage {
  public:
    using SlotPair = std::pair<InventorySlotManager*, int>;

    // What the bag talks to, handed over once (by the main scene's composition root, after the
    // board has loaded).
    struct Links {
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        GameData& gameData;
        // Where items taken out go, and what pays for more slots (may be null in a test).
        MergeGridManager* mergeGridManager = nullptr;
        CurrencyManager* currencyManager = nullptr;
    };

    // Takes the links and builds the bag's slots from the save.
    void LoadInventory(const Links& links);
    // Bound to the inventory button: rebuilds the screen from the save and shows it.
    void EnableInventory();
    // Bound to the screen's close button.
    void DisableInventory();
    bool InventoryShown() const { return inventoryShown; }
    // True when the item was stored (the board then removes it).
    bool AddItemToInventory(const PlayerDataMergeItem& record) override;
    InventorySlotManager* GetFirstInventorySlot() const;
    // The tile that shows the item of save slot `saveIndex` (the screen sorts by item id), or
    // null when that slot is empty or the screen was not built.
    InventorySlotManager* GetSlotShowingSaveSlot(int saveIndex) const;
    // Price in coins of the next slot.
    int GetInventoryExpandPrice() const;
    // A tap on slot object `inventoryId` (each slot's InventoryClickedEvent comes here).
    void InventoryButtonClicked(int inventoryId);

    int SaveSlotCount() const;
    int ColumnCount() const;
    float RowHeight() const;

    // Scene references.
    // Makes one slot object inside the grid (the template).
    std::function<InventorySlotManager*(engine::SceneObject* grid)> inventorySlotPrefab;
    engine::GridLayout* inventoryGrid = nullptr;
    engine::SceneObject* inventoryPanel = nullptr;
    engine::SceneObject* inventoryContent = nullptr;
    engine::SceneObject* inventoryButton = nullptr;
    engine::SceneObject* inventoryCanvas = nullptr;
    PopUpFrame* inventoryFrame = nullptr;
    // Tells the player the board has no room (the general pop-up).
    std::function<void()> showBoardFull;

    float inventoryPanelBaseHeight = 350;
    int maxRowCount = 5;
    // Without a grid layout: the shape the screen's grid has.
    int defaultColumnCount = 5;
    float defaultCellHeight = 170;
    float defaultRowSpacing = 24;

    std::vector<MergeItemInField>* mergeItemsInField = nullptr;
    std::vector<InventorySlotManager*> inventorySlots;
    std::vector<SlotPair> filledInventorySlots;
    std::vector<SlotPair> emptyInventorySlots;
    int totalEmptyInventorySlots = 0;
    bool inventoryShown = false;
    // The sizes last set (content and panel height, canvas units).
    float contentHeight = 0;
    float panelHeight = 0;

  protected:
    void OnDestroy() override;

  private:
    void FilterInventory();
    void LoadInventorySlots();
    InventorySlotManager* AddInventorySlot(int slotIndex);
    void UpgradeInventory();
    void UpdateInventorySizes();
    void PunchInventoryButton(float x, float y);
    bool SlotHoldsItem(int saveIndex) const;
    // Empties the save slot when it holds an item the catalogue does not have (logged); true
    // when it did.
    bool EmptySlotOfUnknownItem(int saveIndex);

    std::optional<Links> links_;
    engine::TweenHandle buttonPunch;
};

}  // namespace wagtide
