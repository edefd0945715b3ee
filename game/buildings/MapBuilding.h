#pragma once

#include "engine/scene/Component.h"
#include "game/catalogue/Enums.h"

namespace wagtide {

class CurrencyManager;
class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class MergeGridManager;
class MergeItemAnimationManager;
class PopUpManager;
class TimeManager;

// What a building works with, handed over when it is unlocked (in this order).
struct BuildingServices {
    GameData* gameData = nullptr;
    MergeGridManager* mergeGridManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    TimeManager* timeManager = nullptr;
    JsonPlayerData* jsonPlayerData = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    PopUpManager* popUpManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
};

// A building on the map: locked until its map node is unlocked, then loaded from the save on
// every start, opened by a tap.
class MapBuilding : public engine::Component {
  public:
    BuildingType buildingType = BuildingType::ToolShed;
    int buildingId = 0;

    // Keeps the references, then loads the building.
    void SetBuildingData(const BuildingServices& services) {
        services_ = services;
        LoadBuilding();
    }
    // Prepares the building from the save, creating its record when missing.
    virtual void LoadBuilding() = 0;
    // Opens the building's screen.
    virtual void ShowBuilding() = 0;
    // The building has no room to produce more (output is waiting), as of now.
    virtual bool IsFull() const = 0;
    virtual bool IsActive() const = 0;

  protected:
    BuildingServices services_;
};

}  // namespace wagtide
