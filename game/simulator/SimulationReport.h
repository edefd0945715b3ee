#pragma once

#include <filesystem>

#include "game/simulator/SimulationSummary.h"

namespace wagtide {

// The report folder's files.
namespace ReportFiles {
inline constexpr const char* kSummaryText = "summary.txt";
inline constexpr const char* kSummaryJson = "summary.json";
inline constexpr const char* kLevelsChart = "levels.svg";
inline constexpr const char* kEnergyChart = "energy.svg";
inline constexpr const char* kCoinsChart = "coins.svg";
inline constexpr const char* kGemsChart = "gems.svg";
inline constexpr const char* kQuestsChart = "quests.svg";
inline constexpr const char* kOfferChart = "offer.svg";
inline constexpr const char* kIndexPage = "index.html";
}  // namespace ReportFiles

// Writes the summary table, the JSON figures, the charts and the index page into `folder`
// (created when missing). False, with an error line, when a file cannot be written.
bool WriteSimulationReport(const std::filesystem::path& folder, const SimulationSummary& summary);

}  // namespace wagtide
