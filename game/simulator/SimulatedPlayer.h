#pragma once

#include <cstdint>
#include <filesystem>

#include "game/simulator/PlayerRun.h"

namespace engine {
class PictureManifest;
}

namespace wagtide {

// One simulated player: a content folder, a data folder of its own and a seed.
struct PlayerSettings {
    // The content files (list_*.json), copied into the data folder as device copies.
    std::filesystem::path contentDir;
    const engine::PictureManifest* pictures = nullptr;
    // Emptied, then used as the player's persistent data folder.
    std::filesystem::path dataFolder;
    // Where the data folder of a dead end is copied ("<folder>/seed-<seed>-day-<day>").
    std::filesystem::path deadEndFolder;
    int days = 7;
    std::uint64_t seed = 1;
    // Frames are not drawn and writes not flushed to disk: nobody watches a simulated player,
    // and its data folder is thrown away. (Off for runs that are to be looked at.)
    bool unwatched = true;
};

// Unix time at which every simulated player's first day starts (a Monday, 00:00 UTC).
inline constexpr std::int64_t kSimulationStartUnix = 1767571200;

// Plays the main scene on the headless backend under a manual clock for `days` days of game
// time: a few sessions a day (seeded), the app paused in between, one bot move per second of
// play. Uses the process-wide engine: one player per process at a time.
PlayerRun RunSimulatedPlayer(const PlayerSettings& settings);

}  // namespace wagtide
