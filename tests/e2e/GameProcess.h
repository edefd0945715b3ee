#pragma once

// Runs the built game binary headless with a script and waits (bounded) for it to end, keeping
// what it logged.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/ProgramRun.h"

namespace e2e {

using GameRun = testsupport::ProgramRun;

inline std::string GameBinary() {
    return std::string(WAGTIDE_BINARY_DIR) + "/app/wagtide-headless";
}

// Writes the actions as a script file in folder and plays it with the game.
inline GameRun RunGame(const std::filesystem::path& folder, const nlohmann::json& actions,
                       std::vector<std::string> extraArguments, int timeLimitSeconds = 120,
                       double findSeconds = 20) {
    const auto script = folder / "script.json";
    std::ofstream(script)
        << nlohmann::json{{"actions", actions}, {"findSeconds", findSeconds}}.dump();
    const auto logFile = folder / "game.log";
    std::vector<std::string> argv = {
        GameBinary(), "--headless", "--data-dir", (folder / "data").string(), "--script",
        script.string(), "--seed", "7", "--probe-timeout-ms", "300",
        // A loaded test machine must not run into the refresh's time budget.
        "--content-refresh-seconds", "120"};
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    return testsupport::RunProgram(std::move(argv), logFile, timeLimitSeconds);
}

inline nlohmann::json ReadSave(const std::filesystem::path& folder) {
    std::ifstream in(folder / "data" / "JsonFiles" / "playerData");
    return nlohmann::json::parse(in, nullptr, false);
}

// The board slot record on a panel, or null.
inline nlohmann::json ItemOnPanel(const nlohmann::json& save, int panelId) {
    for (const auto& item : save["playerMergeItems"])
        if (!item["Disabled"].get<bool>() && item["PanelId"].get<int>() == panelId) return item;
    return nullptr;
}

}  // namespace e2e
