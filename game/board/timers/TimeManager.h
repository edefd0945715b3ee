#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class WallClock;
}

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class CurrencyManager;
class StoreManager;
class MergeGridHighlightManager;
class MergeItemManager;

// The game's clock: the current time as Unix seconds, a once-per-second tick that recharges
// empty generators, counts down to the next energy point and runs the daily reset, and the
// saves made when the app is paused or resumed.
class TimeManager {
  public:
    void StartTime(JsonPlayerData* jsonPlayerData, JsonPlayerDataManager* jsonPlayerDataManager,
                   GameData* gameData, CurrencyManager* currencyManager, StoreManager* storeManager,
                   MergeGridHighlightManager* mergeGridHighlightManager);

    // True Unix seconds of the device clock.
    std::int64_t GetCurrentTime() const;
    // Unix seconds of the current local day's midnight: the key of daily resets.
    std::int64_t GetDayTime() const;

    void CalculateEnergyReplenish();

    // Recharge check list upkeep for the board's item objects.
    void CheckWhetherToAddItemToCheckList(MergeItemManager* item);
    void CheckWhetherToRemoveItemFromCheckList(MergeItemManager* item);
    void CheckWhetherToRemoveSpawnerItem(MergeItemManager* item);

    // The gem speed-up: refills an empty generator completely.
    void ReplenishAllCycles(MergeItemManager* item);
    // Gives one cycle back.
    void ReplenishOneCycle(MergeItemManager* item);
    // Price of the speed-up in gems; 0 when there is nothing to speed up. Never negative.
    int GetGemPrice(MergeItemManager* item) const;

    // The engine reports pause (true) and resume (false).
    void OnApplicationPause(bool paused);
    void UploadStats();

    // Scene reference: the device clock (a manual clock in tests and scripted runs).
    const engine::WallClock* wallClock = nullptr;

    // The routine's clock and the countdown to the next energy point.
    std::int64_t currentTime = 0;
    int energyTime = 0;
    std::vector<MergeItemManager*> mergeItemsToCheck;

  private:
    GameData* gameData_ = nullptr;
    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    CurrencyManager* currencyManager_ = nullptr;
    StoreManager* storeManager_ = nullptr;
    MergeGridHighlightManager* mergeGridHighlightManager_ = nullptr;
};

}  // namespace wagtide
