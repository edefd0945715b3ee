#include "game/simulator/SimulationPool.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace wagtide {

namespace fs = std::filesystem;

// Prefers the cores this process may run on, which can be fewer than the machine has. The fallback
// may report 0, so both ways give at least 1.
int AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

// Lies beside the data folder, as in player-3.run.json, because the player empties the folder
// itself at the start.
fs::path ResultFile(const PlayerSettings& player) {
    return player.dataFolder.string() + ".run.json";
}

[[noreturn]] void RunChild(const PlayerSettings& player) {
    engine::Log::SetEcho(false);
    const PlayerRun run = RunSimulatedPlayer(player);
    // The parent reads the result as soon as this process has ended, and throws it away after:
    // it needs no sync, no temporary file and no backup.
    engine::Files::SetSyncing(false);
    const bool written =
        engine::Files::WriteTextAtomically(ResultFile(player), PlayerRunToJson(run));
    std::fflush(nullptr);
    _exit(written ? 0 : 1);
}

PlayerRun Collect(const PlayerSettings& player, int status) {
    PlayerRun run;
    run.seed = player.seed;
    run.days = player.days;
    std::string error;
    const auto text = engine::Files::ReadText(ResultFile(player));
    if (text && PlayerRunFromJson(*text, run, error)) return run;
    // A failed read may have filled part of the record, so it starts afresh with only the seed,
    // the days and the reason.
    run = PlayerRun{};
    run.seed = player.seed;
    run.days = player.days;
    if (WIFSIGNALED(status))
        run.error = "the worker died of signal " + std::to_string(WTERMSIG(status));
    else
        run.error = "the worker left no result" + (error.empty() ? "" : " (" + error + ")");
    return run;
}

}  // namespace

std::vector<PlayerRun> RunPlayersInWorkers(const std::vector<PlayerSettings>& players, int workers,
                                           const std::function<void(int, int)>& progress) {
    std::vector<PlayerRun> runs(players.size());
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    int done = 0;
    const int total = static_cast<int>(players.size());
    workers = std::max(1, workers);
    // Text still buffered at a fork would be printed by the child as well.
    std::fflush(nullptr);
    while (next < players.size() || !running.empty()) {
        while (next < players.size() && static_cast<int>(running.size()) < workers) {
            std::error_code ec;
            fs::create_directories(players[next].dataFolder.parent_path(), ec);
            // A result from an earlier batch must not pass for this one's if the worker dies.
            fs::remove(ResultFile(players[next]), ec);
            const pid_t pid = fork();
            if (pid == 0) RunChild(players[next]);
            if (pid < 0) {
                runs[next].seed = players[next].seed;
                runs[next].error = "cannot start a worker process";
                ++done;
                if (progress) progress(done, total);
            } else {
                running[pid] = next;
            }
            ++next;
        }
        // Every start failed, so there is no child to wait for.
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        // Stored by the player's index, so the results keep the order of the players whichever
        // finishes first.
        runs[it->second] = Collect(players[it->second], status);
        running.erase(it);
        ++done;
        if (progress) progress(done, total);
    }
    return runs;
}

}  // namespace wagtide
