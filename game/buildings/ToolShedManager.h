#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "game/buildings/MapBuilding.h"
#include "game/buildings/ToolShedProduction.h"
#include "game/catalogue/Map.h"

namespace engine {
class Image;
class Random;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class MapInventoryGenerationItemViewManager;
class MapInventoryItemViewManager;
class PlayerBuilding;
class PlayerDataMergeItem;
class PopUpFrame;

// The tool shed's screen and taps around its production rule (ToolShedProduction): a row of
// output slots that fill over time on the game clock, also while the game is closed. The player
// collects a waiting item onto the board for energy and upgrades the shed with puppy points or
// gems, which shortens the period, opens more slots and changes the products. Every item drawn,
// collected or dropped and every upgrade writes the save at once.
class ToolShedManager : public MapBuilding {
  public:
    // Run-time state.
    int toolShedPlayerDataIndex = 0;
    Building building;
    LevelSetting levelSetting;
    LevelSetting nextLevelSetting;
    bool buildingActive = false;
    std::int64_t toolShedTimePassed = 0;
    int refreshTime = 0;
    MapInventoryItemViewManager* inventoryToUseForLoadingBar = nullptr;
    // The record's slots without an item, as last counted.
    int totalEmptyInventorySlots = 0;
    bool stopLoadingBar = false;
    bool loadingBarActive = false;
    int nextUpgradeLevel = 0;
    std::vector<MapInventoryItemViewManager*> inventoryItems;
    std::vector<MapInventoryGenerationItemViewManager*> mapGenerationItems;

    // Scene references (the shed screen's builder sets them).
    engine::SceneObject* toolShedCanvas = nullptr;
    PopUpFrame* toolShedFrame = nullptr;  // opens the screen with the pop-up's motion
    std::function<MapInventoryItemViewManager*(engine::SceneObject* holder)> mapInventoryItemPrefab;
    engine::SceneObject* inventoryItemsHolder = nullptr;
    std::function<MapInventoryGenerationItemViewManager*(engine::SceneObject* holder)>
        mapInventoryGenerationItemPrefab;
    engine::SceneObject* inventoryGenerationItemsHolder = nullptr;
    engine::Label* toolShedTitle = nullptr;
    engine::Image* toolShedIcon = nullptr;
    engine::Label* toolShedLevelText = nullptr;
    engine::Label* spawnTimeText = nullptr;
    std::string heartImage = "heart";
    std::string bodyImage = "body";
    std::string mindImage = "mind";
    engine::Image* nonGemImage = nullptr;
    engine::Label* nonGemPrice = nullptr;
    engine::Label* upgradeGemPrice = nullptr;
    engine::SceneObject* toolShedUpgradePanel = nullptr;
    engine::SceneObject* readyToSpawn = nullptr;
    engine::Random* random = nullptr;
    // The shed's picture per level ("tool_shed_<level>"), for the screen and the map.
    std::function<std::string(int level)> shedPicture;

    void LoadBuilding() override;
    void ShowBuilding() override;
    bool IsFull() const override;
    bool IsActive() const override { return buildingActive; }

    void UpgradeToolShedViaGemsAttempt();
    void UpgradeToolShedViaNonGemsAttempt();
    void LoadAndSetGenerationItems();
    void CanvasDisabled() { stopLoadingBar = true; }
    // A tap on slot `inventoryId`: collects its item onto the board.
    void InventoryButtonClicked(int inventoryId);

    int Level() const;
    bool AtTopLevel() const;
    int UnlockedSlots() const;
    int TotalSlots() const;

  private:
    PlayerBuilding& Record() const;
    std::int64_t Now() const;
    ToolShedProduction Production() const { return ToolShedProduction(building); }
    engine::Random& Source();
    int KnownItems() const;
    // Makes what the clock has made due, shows it and saves it; true when anything was made.
    bool Produce();
    // Empties a slot and writes the save; production restarts when the shed was full.
    void EmptySlot(int slot);
    // Gives the record the slots it lacks and each slot its view; true when slots were added.
    bool LoadInventorySlots();
    void LoadBuildingData();
    void SetUpgradeSection();
    void ShowSlot(int slot);
    void StartClockIfNeeded();
    engine::Routine CountdownRoutine();
    void UpgradeToolShed();
    void SetLevelSettings();
    void Save() const;

    engine::SeededRandom fallbackRandom_;
};

}  // namespace wagtide
