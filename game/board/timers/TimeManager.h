#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"

namespace engine {
class WallClock;
}

namespace wagtide {

class GameData;
struct JsonPlayerData;
class JsonPlayerDataManager;
class CurrencyManager;
class MergeGridHighlightManager;
class MergeItemManager;
class StatisticsUploadManager;
struct MergeItem;
struct PlayerDataMergeItem;

// The game's clock: the current time as Unix seconds, a once-per-second tick that recharges
// empty generators, counts down to the next energy point and runs the daily reset, and the
// saves made when the app is paused or resumed.
class TimeManager : public engine::Component {
  public:
    // Raised by the daily reset (also by the one StartTime runs): the store refreshes its
    // daily offers. Connect before StartTime.
    engine::Signal<> dayPassed;

    // The device clock (a manual clock in tests and scripted runs): the start routine asks the
    // time before the clock starts ticking.
    explicit TimeManager(const engine::WallClock& wallClock) : wallClock_(wallClock) {}

    // What the clock talks to once it runs, handed over once (by the main scene's composition
    // root, after the currencies have loaded).
    struct Links {
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        GameData& gameData;
        CurrencyManager& currencyManager;
        // The board's hints, refreshed when a generator recharges (none in some tests).
        MergeGridHighlightManager* mergeGridHighlightManager = nullptr;
        // Sends the save to the content server on every pause (none: nothing is sent).
        StatisticsUploadManager* statisticsUploadManager = nullptr;
    };

    // Takes the links, runs the daily reset and the energy catch-up and starts the tick.
    void StartTime(const Links& links);

    // True Unix seconds of the device clock.
    std::int64_t GetCurrentTime() const;
    // Unix seconds of the current local day's midnight: the key of daily resets.
    std::int64_t GetDayTime() const;

    static constexpr std::int64_t kSecondsPerDay = 86400;
    // The local calendar date of a moment, in days since 1970-01-01.
    static std::int64_t LocalDay(std::int64_t unixSeconds, int utcOffsetSeconds);
    // The local date of the record's last daily reset.
    static std::int64_t LastResetDay(const JsonPlayerData& record, int utcOffsetSeconds);
    // Whether the daily reset is due: the local date has moved past the last reset's.
    static bool IsNewDay(const JsonPlayerData& record, std::int64_t unixSeconds,
                         int utcOffsetSeconds);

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

    // Pause (true) and resume (false) of the app. A pause records this run's play time first and
    // then writes the save, so the last pause before the app ends (a quit) is on file; later
    // pauses of the same run and day update that entry instead of adding one.
    void OnApplicationPause(bool paused);
    void UploadStats();

    // The routine's clock and the countdown to the next energy point.
    std::int64_t currentTime = 0;
    int energyTime = 0;
    std::vector<MergeItemManager*> mergeItemsToCheck;

  protected:
    void OnAppPause(bool paused) override { OnApplicationPause(paused); }

  private:
    const engine::WallClock& Clock() const;
    // Runs a pass at once and then one pass per second of game time.
    engine::Routine TickRoutine();
    void Tick();
    void CheckDayReset();
    void NotifyStoreDayPassed();
    void CheckMergeItem(MergeItemManager* item, std::int64_t time);
    void CheckMergeItemReplenish(MergeItemManager* item);
    void MoveCooldownBack(MergeItemManager* item, int cycles);
    bool IsOnCheckList(const MergeItemManager* item) const;
    static void HideClock(MergeItemManager* item);
    const PlayerDataMergeItem* SlotOf(const MergeItemManager* item) const;
    const MergeItem* CatalogueItemOf(const PlayerDataMergeItem& slot) const;

    std::optional<Links> links_;
    const engine::WallClock& wallClock_;
    engine::RoutineHandle tickRoutine_;
    bool replenishTimeErrorLogged_ = false;
    // The play-time entry this run has recorded: its day and length (-1 while none).
    std::int64_t sessionRecordedDay_ = 0;
    std::int64_t sessionRecordedLength_ = -1;
};

}  // namespace wagtide
