#pragma once

// Runs the built game binary headless with a script and waits (bounded) for it to end, keeping
// what it logged.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct GameRun {
    int exitCode = -1;  // -1: killed at the time limit
    std::string log;
    bool Logged(const std::string& fragment) const {
        return log.find(fragment) != std::string::npos;
    }
};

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
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (log >= 0) {
            ::dup2(log, STDERR_FILENO);
            ::dup2(log, STDOUT_FILENO);
        }
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    if (log >= 0) ::close(log);
    GameRun run;
    int status = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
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
