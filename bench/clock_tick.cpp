// The clock's once-per-second pass with a full check list: 63 empty generators recharging (none
// due yet), energy below the cap counting down, the daily reset check. Reports the time of one
// pass, run the way the frame loop runs it (game clock advanced one second, routines ticked).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineRunner.h"
#include "game/board/MergeItemManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace {

using namespace wagtide;

void BM_ClockPassWithFullCheckList(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto folder = std::filesystem::temp_directory_path() / "wagtide-bench-clock";
    std::filesystem::remove_all(folder);
    engine::ManualClock clock;
    engine::SeededRandom random(1);
    engine::Files files(folder / "persistent", folder / "resources");
    JsonPlayerDataManager save(files, clock, random);
    save.LoadJsonFiles();
    JsonPlayerData& record = save.GetJsonPlayerData();
    record.PlayerCurrentEnergy = 50;

    GameData gameData;
    gameData.mergeSettings.EnergyReplenishTimeInSeconds = 1 << 30;
    gameData.mergeSettings.PlayerPuppyStartingExperienceRequiredForLevel = {10};
    MergeItem generator;
    generator.ItemSpawn = true;
    generator.ItemSpawnCycleCount = 3;
    generator.ItemSpawnCycleReplenishAmount = 5;
    generator.ItemSpawnCycleRechargeTime = 1 << 30;
    gameData.mergeItems.MergeItemsData.push_back(generator);

    ExperienceManager experience;
    CurrencyManager currency;
    TimeManager time(clock);
    engine::Routines().SetClock(&clock);
    currency.energyCapLeft.Connect([&time] { time.CalculateEnergyReplenish(); });
    currency.LoadCurrencies({.gameData = gameData,
                             .jsonPlayerData = record,
                             .jsonPlayerDataManager = save,
                             .experienceManager = &experience});
    experience.LoadExperiencePanelData({.gameData = gameData,
                                        .jsonPlayerData = record,
                                        .jsonPlayerDataManager = save,
                                        .currencyManager = currency});
    time.StartTime({.jsonPlayerData = record,
                    .jsonPlayerDataManager = save,
                    .gameData = gameData,
                    .currencyManager = currency});

    std::vector<std::unique_ptr<MergeItemManager>> items;
    for (int slot = 0; slot < 63; ++slot) {
        save.AddPlayerDataMergeItem(slot, 0, false, ItemLockStatus::Unlocked, time.currentTime, 15,
                                    0, true);
        auto& item = items.emplace_back(std::make_unique<MergeItemManager>());
        item->playerDataMergeItemIndex = slot;
        time.CheckWhetherToAddItemToCheckList(item.get());
    }
    if (time.mergeItemsToCheck.size() != 63) state.SkipWithError("check list not full");

    const std::int64_t firstPass = time.currentTime;
    for (auto _ : state) {
        clock.Advance(1.0);
        engine::Routines().Tick();
    }
    if (time.currentTime - firstPass != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a frame ran without its pass");
    }
    engine::Routines().StopAll();
    engine::Routines().SetClock(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ClockPassWithFullCheckList);

}  // namespace

BENCHMARK_MAIN();
