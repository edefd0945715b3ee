// Writing a large save: the save manager's crash-safe write (serialise, temporary file, flush to
// disk, keep the previous copy, rename, flush the folder) beside a plain write + flush of the same
// bytes and beside the raw floor of a crash-safe write (temporary file, flush, rename, folder
// flush). Prints the times and the ratios.
//
//   bench_save_write [--benchmark_...]      (data folder: $WAGTIDE_BENCH_DIR, else
//   ./save_write_data)

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataJson.h"

namespace {

namespace fs = std::filesystem;
using namespace wagtide;

// Appends its own subfolder name in both branches, so the remove_all calls in EmptyDataFolder and
// main delete only save_write_data and leave the rest of the named directory alone. The path is
// worked out again on each call, so the environment variable and the working directory must stay
// unchanged during the run.
fs::path DataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("WAGTIDE_BENCH_DIR"); dir && *dir)
        return fs::path(dir) / "save_write_data";
    return fs::current_path() / "save_write_data";
}

// Starts every run on an empty data folder.
fs::path EmptyDataFolder() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing. The create_directories call
    // after it has no error code, so a folder that cannot be made ends the run with an exception.
    fs::remove_all(DataFolder(), ec);
    fs::create_directories(DataFolder());
    return DataFolder();
}

// The world of one benchmark run: folders, clock, a manager holding a large save.
struct LargeSave {
    LargeSave()
        : folder(EmptyDataFolder()),
          files(DataFolder() / "persistent", DataFolder() / "resources"),
          manager(files, clock, random) {
        manager.LoadJsonFiles();
        manager.AddPlayerPuppy(1, "Biscuit", PuppyType::Player);
        for (int panel = 0; panel < 63; ++panel)
            manager.AddPlayerDataMergeItem(panel, panel % 40, panel % 9 == 0,
                                           ItemLockStatus::Unlocked, 1767225600 + panel, panel % 7,
                                           1767225000, true);
        for (int slot = 0; slot < 20; ++slot) {
            manager.AddMergeItemInventorySlot();
            if (slot % 2 == 0)
                manager.UpdatedPlayerInventorySlot(
                    slot, manager.GetJsonPlayerData().PlayerMergeItems->at(slot));
        }
        for (int area = 0; area < 3; ++area) {
            manager.AddMapArea();
            for (int node = 0; node < 10; ++node) {
                manager.AddMapAreaNode(area, node < 5);
                if (node < 3) {
                    manager.RestoreMapAreaNode(area, node);
                } else if (node < 5) {
                    manager.OpenMapAreaNode(area, node);
                }
            }
        }
        for (int day = 0; day < 60; ++day)
            for (int session = 0; session < 3; ++session)
                manager.AddDailySession(1767225600 + 86400LL * day, 120 + 60 * session + day);
        for (int id = 0; id < 141; id += 2) manager.SetPayerMergeItemsIdObtained(id);
    }

    // Members are initialised in the order declared here. The folder must come first so that it is
    // emptied before files and manager exist, and manager must come last because it is built from
    // files, clock and random.
    fs::path folder;
    engine::ManualClock clock;
    engine::SeededRandom random{3};
    engine::Files files;
    JsonPlayerDataManager manager;
};

void BM_SaveJsonPlayerData(benchmark::State& state) {
    LargeSave save;
    const auto bytes = PlayerDataToJson(save.manager.GetJsonPlayerData()).size();
    for (auto _ : state) {
        // Changes the data before each save, so no iteration writes exactly what the one before it
        // wrote. The increment is inside the timed loop.
        save.manager.IncreasePlayerCurrentCoins(1);
        if (!save.manager.SaveJsonPlayerData()) state.SkipWithError("the save was not written");
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PlainWriteAndFlush(benchmark::State& state) {
    LargeSave save;
    // Serialised once outside the loop, so the timings cover only the file calls.
    const std::string text = PlayerDataToJson(save.manager.GetJsonPlayerData());
    const fs::path target = DataFolder() / "plain_copy";
    for (auto _ : state) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The tests run left to right and stop at the first failure, so write and fsync are not
        // called on a failed descriptor. A short write counts as a failure; the cast lets the
        // signed result, which may be -1, be compared with the size.
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("the plain write failed");
        // Control reaches this line after a failure too, so the descriptor is closed only if the
        // open succeeded.
        if (fd >= 0) ::close(fd);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The floor of a crash-safe write: a temporary file written and flushed, renamed over the target,
// the folder flushed, with the bytes ready in memory. False when a step failed.
bool RawTemporaryWriteAndRename(const std::string& text) {
    const fs::path target = DataFolder() / "raw_copy";
    const fs::path temporary = DataFolder() / ".raw_copy.tmp";
    bool ok = true;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0)
        ok = false;
    if (fd >= 0) ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0) ok = false;
    const int dir = ::open(DataFolder().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

void BM_RawTemporaryWriteAndRename(benchmark::State& state) {
    LargeSave save;
    const std::string text = PlayerDataToJson(save.manager.GetJsonPlayerData());
    for (auto _ : state)
        if (!RawTemporaryWriteAndRename(text)) state.SkipWithError("the raw write failed");
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The save write and the raw floor in turns, round by round (the order swapped every round), so
// that the disk's changing speed falls on both alike: each round's ratio, min/median/max.
void PrintPairedRatio(int rounds) {
    LargeSave save;
    const std::string text = PlayerDataToJson(save.manager.GetJsonPlayerData());
    std::vector<double> ratios, saves, raws;
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    for (int round = 0; round < rounds; ++round) {
        double saveUs = 0, rawUs = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool saveTurn = (turn == 0) == (round % 2 == 0);
            const auto start = Clock::now();
            if (saveTurn) {
                save.manager.IncreasePlayerCurrentCoins(1);
                save.manager.SaveJsonPlayerData();
                saveUs = micros(Clock::now() - start);
            } else {
                RawTemporaryWriteAndRename(text);
                rawUs = micros(Clock::now() - start);
            }
        }
        saves.push_back(saveUs);
        raws.push_back(rawUs);
        ratios.push_back(rawUs > 0 ? saveUs / rawUs : 0.0);
    }
    const auto stats = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        return std::array<double, 3>{v.front(), median, v.back()};
    };
    const auto r = stats(ratios), a = stats(saves), b = stats(raws);
    std::printf(
        "\n%d rounds in turns (%zu bytes): crash-safe save write median %.1f us, raw floor median "
        "%.1f us\n"
        "crash-safe save write / raw floor, round by round: median %.2f (min %.2f, max %.2f)\n",
        rounds, text.size(), a[1], b[1], r[1], r[0], r[2]);
}

void BM_SerialiseOnly(benchmark::State& state) {
    LargeSave save;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerDataToJson(save.manager.GetJsonPlayerData()));
}

// The same text by way of a JSON document, as the save was written before the direct writer.
void BM_SerialiseThroughDocument(benchmark::State& state) {
    LargeSave save;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerDataToJsonDocument(save.manager.GetJsonPlayerData()));
}

BENCHMARK(BM_SaveJsonPlayerData)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PlainWriteAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawTemporaryWriteAndRename)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SerialiseOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SerialiseThroughDocument)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The console report, also keeping each benchmark's real time per iteration (the median when
// the run is repeated) for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.time_unit != benchmark::kMicrosecond) continue;
            const std::string name = run.run_name.function_name;
            // With repetitions the single runs arrive first and overwrite each other, then the
            // median replaces them: runs of 90, 100 and 140 us end as 100. The name in medians
            // stops a later single run from replacing it.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                microseconds[name] = run.GetAdjustedRealTime();
                medians.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !medians.count(name)) {
                microseconds[name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> microseconds;
    std::set<std::string> medians;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintPairedRatio(201);
    std::error_code ec;
    fs::remove_all(DataFolder(), ec);

    const auto& t = reporter.microseconds;
    if (t.count("BM_SaveJsonPlayerData") && t.count("BM_PlainWriteAndFlush")) {
        const double safe = t.at("BM_SaveJsonPlayerData");
        const double plain = t.at("BM_PlainWriteAndFlush");
        std::printf(
            "\ncrash-safe save write: %.1f us   plain write + flush: %.1f us   ratio: %.2f\n", safe,
            plain, plain > 0 ? safe / plain : 0.0);
    }
    if (t.count("BM_SaveJsonPlayerData") && t.count("BM_RawTemporaryWriteAndRename")) {
        const double safe = t.at("BM_SaveJsonPlayerData");
        const double raw = t.at("BM_RawTemporaryWriteAndRename");
        std::printf(
            "crash-safe save write: %.1f us   raw temporary write + flush + rename + folder flush: "
            "%.1f us   ratio: %.2f\n",
            safe, raw, raw > 0 ? safe / raw : 0.0);
    }
    if (t.count("BM_SerialiseOnly") && t.count("BM_SerialiseThroughDocument")) {
        const double direct = t.at("BM_SerialiseOnly");
        const double document = t.at("BM_SerialiseThroughDocument");
        std::printf(
            "serialising: direct %.1f us   through a JSON document: %.1f us   ratio: %.2f\n",
            direct, document, document > 0 ? direct / document : 0.0);
    }
    return 0;
}
