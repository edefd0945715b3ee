#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/charts/SvgChart.h"
#include "game/simulator/PlayerRun.h"

namespace wagtide {

// The 10th, 50th and 90th percentile of a figure over the players; a percentile that falls on
// players who never got there is empty.
struct Percentiles {
    std::optional<double> p10, p50, p90;
    int count = 0;  // players (or sessions) that have the figure
    int of = 0;     // players (or sessions) in all
};

// Percentiles of `values` among `of` entries, the missing ones counting as never reached.
Percentiles PercentilesOf(std::vector<double> values, int of);

using engine::BandPoint;

// Mean figures of one game day over the players.
struct DayMeans {
    int day = 0;
    double coinsEarned = 0, coinsSpent = 0, gemsEarned = 0, gemsSpent = 0;
    double energyEarned = 0, energySpent = 0, quests = 0, mapNodes = 0;
    // What was on offer: puppy quests shown and map nodes open during the day.
    double questsOnOffer = 0, mapNodesOnOffer = 0;
};

struct DeadEndEntry {
    std::uint64_t seed = 0;
    int day = 0;
    std::string saveFolder;
    std::string reason;
};

// What the report shows: one set of figures computed once from the player runs, written as
// the text table, the JSON file and the charts.
struct SimulationSummary {
    std::string content;
    int players = 0;
    int days = 0;
    std::uint64_t seed = 0;
    int failedPlayers = 0;
    std::vector<std::string> errors;
    // Level -> play minutes, and game day, at which players reached it.
    std::map<int, Percentiles> playMinutesToLevel;
    std::map<int, Percentiles> dayOfLevel;
    Percentiles levelAtEnd;
    Percentiles starvedMinutesPerSession;
    Percentiles idleMinutesPerSession;
    Percentiles fullBoardMinutesPerSession;
    Percentiles sessionMinutes;
    std::vector<DayMeans> perDay;
    DayMeans meanPerDay;  // over all days
    // Feature -> first day it was open.
    std::map<std::string, Percentiles> featureUnlockDay;
    std::vector<DeadEndEntry> deadEnds;
    // Charts: level over play hours; energy over a session's minutes.
    // Entry n - 1: the share of players (0 to 1) that restored at least n map nodes by the end.
    std::vector<double> mapNodesFunnel;
    std::vector<BandPoint> levelBand;
    std::vector<BandPoint> energyBand;
    double gameSecondsPerCpuSecond = 0.0;
};

inline const std::vector<int>& ReportedLevels() {
    static const std::vector<int> levels{1, 3, 5, 10, 20};
    return levels;
}

SimulationSummary Summarize(const std::vector<PlayerRun>& runs, const std::string& content,
                            int days, std::uint64_t seed);

std::string SummaryText(const SimulationSummary& summary);
std::string SummaryJson(const SimulationSummary& summary);
// The figures of both summaries side by side with their differences.
std::string CompareText(const SimulationSummary& a, const SimulationSummary& b);

}  // namespace wagtide
