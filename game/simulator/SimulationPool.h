#pragma once

#include <functional>
#include <vector>

#include "game/simulator/PlayerRun.h"
#include "game/simulator/SimulatedPlayer.h"

namespace wagtide {

// Runs simulated players in worker processes, at most `workers` at a time. The engine keeps its
// scenes, routines, tweens and localization process-wide, so each player gets a process of its
// own (forked, so the content and pictures read once are shared) with its own engine and data
// folder; a player that crashes is reported with an error and the others go on.
// `progress(done, total)` is called as players finish.
std::vector<PlayerRun> RunPlayersInWorkers(const std::vector<PlayerSettings>& players, int workers,
                                           const std::function<void(int, int)>& progress);

// Worker count for this machine: every core the process may use.
int AvailableCores();

}  // namespace wagtide
