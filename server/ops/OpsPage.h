#pragma once

#include "server/ops/OpsSummaries.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wagtide::server {

// What the dashboard draws beside the real figures from a simulation's summary.json.
struct SimulationCurves {
    std::string label;  // the content folder it ran on, players and days
    // Median level over hours played.
    std::vector<std::pair<double, double>> levelOverHours;
    // Median play minutes to a level.
    std::map<int, double> minutesToLevel;
    // Entry n - 1: the share of players (0 to 1) with at least n map nodes restored.
    std::vector<double> mapNodesFunnel;
};

// Reads the figures the dashboard uses from summary.json's text; nothing, with the reason, when
// it is not such a file.
std::optional<SimulationCurves> ReadSimulationSummary(const std::string& text, std::string& error);

// One table of the page, also served as CSV.
struct OpsTable {
    std::string name;  // "players" -> /ops/players.csv
    std::string title;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

std::vector<OpsTable> OpsTables(const OpsFigures& figures, const SimulationCurves* simulation,
                                std::int64_t nowMs);

// The whole page; every text from players or files is escaped.
std::string OpsPageHtml(const OpsFigures& figures, const OpsQuery& query,
                        const SimulationCurves* simulation, const std::string& simulationNote,
                        std::int64_t nowMs);
// The sign-in form (the only thing shown without the token).
std::string OpsSignInHtml(const std::string& message);
// A table as CSV (RFC 4180; a cell that a spreadsheet would take for a formula is prefixed with
// an apostrophe).
std::string OpsCsv(const OpsTable& table);

}  // namespace wagtide::server
