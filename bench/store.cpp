// The store's draws on the shipped store catalogue: one day's daily offers (every definition
// drawn and the list shuffled, in memory), and one winner of the wheel of fortune. After the
// timings it prints the shares of 1,000,000 seeded spins of the shipped wheel beside the shares
// its weights ask for.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/StoreSettings.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/store/DailyOfferRefresher.h"
#include "game/store/FortuneWheel.h"

namespace {

using namespace wagtide;

// A file that cannot be read is parsed as an empty JSON object, and a failed parse gives default
// settings, so callers always receive a StoreSettings and no error.
StoreSettings ShippedStore() {
    const auto text = engine::Files::ReadText(std::filesystem::path(WAGTIDE_SOURCE_DIR) /
                                              "content" / "JsonFiles" / "list_store.json");
    auto parsed = ParseStoreSettings(text ? *text : std::string("{}"));
    return parsed.Ok() ? parsed.Value() : StoreSettings{};
}

// The random source and all options are set before SetUpWheel is called. Options are added in
// catalogue order, which PrintWheelShares relies on when it matches a winner's Index to a segment.
// Each segment needs at least one option, because front() on an empty list is undefined.
void SetUpWheel(FortuneWheel& wheel, const StoreSettings& store, engine::Random& random) {
    wheel.rand = &random;
    for (const auto& segment : store.SpinningWheel)
        wheel.AddWheelOption("item", segment.Options.front().ItemId, 1, segment.Chance);
    wheel.SetUpWheel();
}

void BM_DailyOffersDraw(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto folder = std::filesystem::temp_directory_path() / "wagtide-bench-store";
    // Clears what an interrupted run may have left, so the save loaded below does not start from
    // old data.
    std::filesystem::remove_all(folder);
    engine::ManualClock clock;
    engine::SeededRandom random(1);
    engine::Files files(folder / "persistent", folder / "resources");
    JsonPlayerDataManager save(files, clock, random);
    save.LoadJsonFiles();
    GameData gameData;
    // Filled before the refresher is given the address of gameData, so the first draw already has
    // the shipped offers.
    gameData.storeSettings = ShippedStore();
    DailyOfferRefresher refresher;
    refresher.SetDailyOfferRefresher(&gameData, &save, &random);
    for (auto _ : state) {
        refresher.ResetDailyOffers();
        benchmark::DoNotOptimize(save.GetJsonPlayerData().DailyShopOffers);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DailyOffersDraw);

void BM_WheelWinner(benchmark::State& state) {
    engine::SeededRandom random(1);
    FortuneWheel wheel;
    SetUpWheel(wheel, ShippedStore(), random);
    int winner = 0;
    for (auto _ : state) {
        // Set again before each spin, so the timing covers registering the callback as well as the
        // draw.
        wheel.OnSpinEnd([&](const WheelPiece& piece) { winner = piece.Index; });
        wheel.Spin();
        benchmark::DoNotOptimize(winner);
    }
}
BENCHMARK(BM_WheelWinner);

void PrintWheelShares() {
    const StoreSettings store = ShippedStore();
    // A fixed seed lets the printed table be compared between runs of the same catalogue.
    engine::SeededRandom random(2024);
    FortuneWheel wheel;
    SetUpWheel(wheel, store, random);
    constexpr int kSpins = 1000000;
    std::map<int, int> wins;
    for (int i = 0; i < kSpins; ++i) {
        wheel.OnSpinEnd([&](const WheelPiece& piece) { ++wins[piece.Index]; });
        wheel.Spin();
    }
    double total = 0;
    // Weights need not add up to 100, as each is divided by this sum: a weight of 25 out of 200 is
    // expected to win 12.500% of spins. The sum is a double, so the division keeps its fraction.
    for (const auto& segment : store.SpinningWheel) total += segment.Chance;
    std::printf("shipped wheel, %d seeded spins\nsegment          weight  expected  observed\n",
                kSpins);
    for (std::size_t i = 0; i < store.SpinningWheel.size(); ++i) {
        const auto& segment = store.SpinningWheel[i];
        // Indexing the map creates a zero entry for a segment that never won, so it prints 0.000%
        // instead of failing.
        std::printf("%-16s %6d  %7.3f%%  %7.3f%%\n", segment.OfferType.c_str(), segment.Chance,
                    100.0 * segment.Chance / total, 100.0 * wins[static_cast<int>(i)] / kSpins);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after the benchmarks whatever filter was given, and outside their timings.
    PrintWheelShares();
    return 0;
}
