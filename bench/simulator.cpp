// Speed of the balance simulator: game time simulated per CPU second for one player, and the
// speed-up of running one player per core. Prints figures; run as
//   build/bench/bench_simulator [days] [players]
// (defaults: 1 day; one player per core).
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PictureManifest.h"
#include "game/simulator/SimulationPool.h"

namespace fs = std::filesystem;

namespace {

std::vector<wagtide::PlayerSettings> Players(int count, int days, const fs::path& work,
                                             const engine::PictureManifest& pictures) {
    std::vector<wagtide::PlayerSettings> players;
    for (int i = 0; i < count; ++i) {
        wagtide::PlayerSettings p;
        p.contentDir = fs::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";
        // Only the address is stored, so the manifest must outlive the run that uses these
        // settings.
        p.pictures = &pictures;
        // Each player gets a folder of its own, so players running at once do not write over each
        // other's files.
        p.dataFolder = work / ("player-" + std::to_string(i));
        p.days = days;
        // Seeds depend only on the index, so runs repeat, and player 0 has seed 100 both alone and
        // in the full group.
        p.seed = 100 + static_cast<std::uint64_t>(i);
        players.push_back(p);
    }
    return players;
}

double WallSeconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    const int days = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int cores = wagtide::AvailableCores();
    const int players = argc > 2 ? std::max(1, std::atoi(argv[2])) : cores;
    const engine::PictureManifest pictures =
        engine::PictureManifest::LoadFromAssets(fs::path(WAGTIDE_SOURCE_DIR) / "assets");
    const fs::path work =
        fs::temp_directory_path() / ("wagtide-bench-simulator-" + std::to_string(::getpid()));

    auto start = std::chrono::steady_clock::now();
    const auto one = wagtide::RunPlayersInWorkers(Players(1, days, work / "one", pictures), 1, {});
    const double oneWall = WallSeconds(start);
    if (!one[0].error.empty()) {
        std::fprintf(stderr, "the player failed: %s\n", one[0].error.c_str());
        return 1;
    }
    const double cpu = one[0].cpuSeconds;
    std::printf(
        "one player: %d day(s) of game time (%.0f min of play) in %.3f CPU s, %.3f s wall\n", days,
        one[0].playSeconds / 60.0, cpu, oneWall);
    std::printf("  game time per CPU second: %.1f hours (%.2f days); CPU per game day: %.3f s\n",
                one[0].gameSeconds / cpu / 3600.0, one[0].gameSeconds / cpu / 86400.0, cpu / days);
    std::printf("  play time per CPU second: %.1f minutes\n", one[0].playSeconds / cpu / 60.0);

    // The speed-up compares the same players run one after another on one worker with all of
    // them at once on every worker (the seeds differ, and so do the players' lengths).
    start = std::chrono::steady_clock::now();
    const auto serial =
        wagtide::RunPlayersInWorkers(Players(players, days, work / "serial", pictures), 1, {});
    const double serialWall = WallSeconds(start);
    start = std::chrono::steady_clock::now();
    const auto all =
        wagtide::RunPlayersInWorkers(Players(players, days, work / "all", pictures), cores, {});
    const double allWall = WallSeconds(start);
    int failed = 0;
    for (const auto& run : all) failed += run.error.empty() ? 0 : 1;
    for (const auto& run : serial) failed += run.error.empty() ? 0 : 1;
    std::printf("%d players on %d workers: %.3f s wall (on one worker: %.3f s wall)\n", players,
                cores, allWall, serialWall);
    std::printf("  speed-up over one worker: %.1fx\n", serialWall / allWall);
    // On a shared machine the wall speed-up says how many cores were free; what the players
    // cost each other when run at once (caches, memory) shows in their CPU time.
    double allCpu = 0.0, serialCpu = 0.0;
    for (const auto& run : all) allCpu += run.cpuSeconds;
    for (const auto& run : serial) serialCpu += run.cpuSeconds;
    const double meanCpu = allCpu / static_cast<double>(all.size());
    const double meanAlone = serialCpu / static_cast<double>(serial.size());
    std::printf(
        "  CPU per player: %.3f s at once, %.3f s alone: %.2fx (so at most %.1fx on %d free "
        "cores)\n",
        meanCpu, meanAlone, meanCpu / meanAlone, std::min(players, cores) * meanAlone / meanCpu,
        std::min(players, cores));
    // All at once take at least as long as the longest player.
    double longest = 0.0;
    for (const auto& run : serial) longest = std::max(longest, run.cpuSeconds);
    std::printf(
        "  the longest player alone: %.3f CPU s of %.3f in all (so at most %.1fx on any "
        "number of cores)\n",
        longest, serialCpu, serialCpu / longest);
    std::error_code ec;
    fs::remove_all(work, ec);
    return failed == 0 ? 0 : 1;
}
