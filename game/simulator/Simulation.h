#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/simulator/SimulationSummary.h"

namespace engine {
class PictureManifest;
}

namespace wagtide {

struct SimulationOptions {
    std::filesystem::path contentDir;
    const engine::PictureManifest* pictures = nullptr;
    int players = 20;
    int days = 7;
    std::uint64_t seed = 1;
    // Report folder; the players' data folders live under "<out>/.players" while they run and
    // dead ends are kept in "<out>/dead-ends".
    std::filesystem::path out;
    int workers = 0;  // 0: every core
    // Keep each player's data folder (its last save) as "<out>/saves/seed-<seed>".
    bool keepSaves = false;
    std::function<void(int done, int total)> progress;
};

// Runs the players (player i plays with seed + i), summarizes them and writes the report.
SimulationSummary RunSimulation(const SimulationOptions& options, bool& reportWritten);

}  // namespace wagtide
