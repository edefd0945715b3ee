/*
 * Runs a batch of players and leaves their results on disk: a JSON file for each, a report and, if
 * wanted, their saves. The players work in a temporary folder that is deleted once the runs are in
 * memory, so whatever is to be kept must be moved out before that.
 */
#include "game/simulator/Simulation.h"

#include <system_error>

#include "engine/core/Files.h"

#include "game/simulator/SimulationPool.h"
#include "game/simulator/SimulationReport.h"

namespace wagtide {

namespace fs = std::filesystem;

SimulationSummary RunSimulation(const SimulationOptions& options, bool& reportWritten) {
    const fs::path work = options.out / ".players";
    std::vector<PlayerSettings> players;
    for (int i = 0; i < options.players; ++i) {
        PlayerSettings p;
        p.contentDir = options.contentDir;
        p.pictures = options.pictures;
        p.dataFolder = work / ("player-" + std::to_string(i));
        p.deadEndFolder = options.out / "dead-ends";
        p.days = options.days;
        // Seed 10 with three players gives 10, 11 and 12. The seed also names the output files, so
        // it has to differ between players.
        p.seed = options.seed + static_cast<std::uint64_t>(i);
        players.push_back(p);
    }
    const int workers = options.workers > 0 ? options.workers : AvailableCores();
    const std::vector<PlayerRun> runs = RunPlayersInWorkers(players, workers, options.progress);
    std::error_code ec;
    if (options.keepSaves) {
        fs::remove_all(options.out / "saves", ec);
        fs::create_directories(options.out / "saves", ec);
        for (const PlayerSettings& p : players)
            fs::rename(p.dataFolder, options.out / "saves" / ("seed-" + std::to_string(p.seed)),
                       ec);
    }
    // Has to come after the saves are moved out; it also removes the workers' result files.
    fs::remove_all(work, ec);
    // Every player's own figures, for a closer look: "<out>/players/seed-<seed>.json".
    fs::create_directories(options.out / "players", ec);
    for (const PlayerRun& run : runs)
        engine::Files::WriteTextAtomically(
            options.out / "players" / ("seed-" + std::to_string(run.seed) + ".json"),
            PlayerRunToJson(run));
    SimulationSummary summary =
        Summarize(runs, options.contentDir.string(), options.days, options.seed);
    // Only this step sets the flag; the summary is returned whether or not the report could be
    // written.
    reportWritten = WriteSimulationReport(options.out, summary);
    return summary;
}

}  // namespace wagtide
