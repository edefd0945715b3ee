// Board operations on the built-in content: loading a board of 63 slots (item objects made from
// the template, panels filled, the field index built), and one merge with its refill (two equal
// items merge, the freed slot takes a new item on the first empty panel) with every animation
// run to its end. Reports the time of each.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/board/MergeBoardBuilder.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/SelectionManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerDataManager.h"

namespace {

using namespace wagtide;

// The built-in content and a save whose board is the starting field, on a headless engine.
struct BoardWorld {
    BoardWorld() {
        engine::Log::SetEcho(false);
        files = std::make_unique<engine::Files>(host.DataFolder(),
                                                std::string(WAGTIDE_SOURCE_DIR) + "/content");
        save = std::make_unique<JsonPlayerDataManager>(*files, host.Clock(), host.Rng());
        save->LoadJsonFiles(gameData);
        for (size_t i = 0; i < gameData.mergeItems.MergeItemsData.size(); ++i) {
            gameData.mergeItemImages.push_back("item_" + std::to_string(i));
        }
        int panel = 0;
        for (const auto& row : gameData.mergeSettings.StartingField) {
            for (const auto& entry : row) {
                // Everything unlocked, so that merges find partners; the last rows start free.
                save->AddPlayerDataMergeItem(panel, entry.ItemId, panel >= 42,
                                             ItemLockStatus::Unlocked, host.Clock().UnixSeconds(),
                                             0, 0, true);
                ++panel;
            }
        }
    }

    void Build() {
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        MergeBoardOptions options;
        options.random = &host.Rng();
        board = BuildMergeBoard(canvas, options);
        selection = BuildSelectionPanel(canvas, {1000.0f, 300.0f});
        ready = BuildReadyToSpawnButton(canvas, 120.0f);
        JsonPlayerData& record = save->GetJsonPlayerData();
        currency.energyCapLeft.Connect([this] { time.CalculateEnergyReplenish(); });
        currency.coinSpendAttempted.Connect([this] { selection->SetBaseTexts(); });
        currency.LoadCurrencies(
            {.gameData = gameData, .jsonPlayerData = record, .jsonPlayerDataManager = *save});
        time.StartTime({.jsonPlayerData = record,
                        .jsonPlayerDataManager = *save,
                        .gameData = gameData,
                        .currencyManager = currency});
    }

    void Load() {
        JsonPlayerData& record = save->GetJsonPlayerData();
        board.mergeGridManager->LoadGrid({.jsonPlayerData = record,
                                          .jsonPlayerDataManager = *save,
                                          .gameData = gameData,
                                          .currencyManager = currency,
                                          .selectionManager = selection,
                                          .timeManager = &time,
                                          .readyToSpawnManager = ready});
        ready->LoadReadyToSpawnQueue({.gameData = gameData,
                                      .jsonPlayerData = record,
                                      .jsonPlayerDataManager = *save,
                                      .mergeGridManager = board.mergeGridManager});
        selection->SetNoItemSelected({.gameData = gameData,
                                      .jsonPlayerData = record,
                                      .mergeGridManager = board.mergeGridManager,
                                      .currencyManager = &currency,
                                      .timeManager = &time});
    }

    engine::HeadlessHost host;
    std::unique_ptr<engine::Files> files;
    std::unique_ptr<JsonPlayerDataManager> save;
    GameData gameData;
    TimeManager time{host.Clock()};
    CurrencyManager currency;
    MergeBoard board;
    SelectionManager* selection = nullptr;
    ReadyToSpawnManager* ready = nullptr;
};

void BM_LoadGrid(benchmark::State& state) {
    BoardWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Tweens().KillAll();
        engine::Scenes().Reset();
        world.Build();
        state.ResumeTiming();
        world.Load();
        benchmark::DoNotOptimize(world.board.mergeGridManager->mergeItems.size());
    }
    state.counters["slots"] = static_cast<double>(world.board.mergeGridManager->mergeItems.size());
}
BENCHMARK(BM_LoadGrid)->Unit(benchmark::kMicrosecond);

void BM_MergeAndRefill(benchmark::State& state) {
    BoardWorld world;
    world.Build();
    world.Load();
    MergeGridManager* grid = world.board.mergeGridManager;
    PlayerDataMergeItem lowest;
    lowest.ItemLockStatus = ItemLockStatus::Unlocked;
    lowest.TimeUnlocked = true;
    lowest.ItemId = world.gameData.mergeTree.MergeTreeData.front().BranchItems.front();
    std::vector<bool> occupiedAtStart;
    for (MergeItemPanelManager* panel : world.board.panels) {
        occupiedAtStart.push_back(panel->ContainsMergeItem());
    }
    for (auto _ : state) {
        // Two equal items on the first empty panels, then the one merges onto the other; what
        // the round placed (the merged item, a merge reward) leaves again, so that every round
        // starts from the same board.
        grid->AddMergeItemToGridRandomPositionLinear(lowest, true, {});
        grid->AddMergeItemToGridRandomPositionLinear(lowest, true, {});
        MergeItemManager* a = nullptr;
        MergeItemManager* b = nullptr;
        for (size_t id = 0; id < world.board.panels.size(); ++id) {
            MergeItemManager* item = world.board.panels[id]->GetMergeItemContained();
            if (occupiedAtStart[id] || !item) continue;
            (a ? b : a) = item;
            if (b) break;
        }
        if (!a || !b) {
            state.SkipWithError("no pair to merge");
            break;
        }
        grid->MergeItemDragOnAnotherMergeItemAttempt(a, b);
        for (size_t id = 0; id < world.board.panels.size(); ++id) {
            if (!occupiedAtStart[id] && world.board.panels[id]->ContainsMergeItem()) {
                grid->DisableMergeItem(world.board.panels[id]->GetMergeItemContained());
            }
        }
        engine::Tweens().KillAll(true);
    }
}
BENCHMARK(BM_MergeAndRefill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
