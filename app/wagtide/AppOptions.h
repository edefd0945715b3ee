#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wagtide {

// The game's command line.
struct AppOptions {
    // Window.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // No window: frames run as fast as they can under a manual clock (tests, scripted runs).
    bool headless = false;
    // Folders: the persistent data folder (the save, device copies of content), the built-in
    // content and the assets.
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::filesystem::path assetsDir;
    // Content server and connectivity probe.
    std::string serverUrl;
    std::string probeUrl;
    int probeTimeoutMs = 1500;
    double contentRefreshSeconds = 5.0;
    std::string caFile;
    // A scripted run: actions from a JSON file, screenshots into a folder.
    std::filesystem::path scriptFile;
    std::filesystem::path screenshotDir = ".";
    // A screenshot of the frame after N frames, then quit.
    std::filesystem::path screenshotPath;
    int screenshotAfterFrames = 0;
    std::optional<std::uint64_t> seed;
    bool demo = false;
    // The desktop build's advertisements and store, so every path of a phone's services can be
    // played: ads switched off or failing to load at a rate; purchases that complete, are
    // cancelled, declined or stay pending ("ask" lets the player choose).
    bool adsOff = false;
    float adLoadFailureRate = 0.0f;
    float adSeconds = 6.0f;
    bool purchasesOff = false;
    std::string purchaseOutcome = "ask";
};

// The two modes of the binary. RunGame returns only when the game could not start; once it has
// run, it writes what the game keeps and ends the process with the run's exit code.
int RunGame(const AppOptions& options);
int RunDemo(const AppOptions& options);

}  // namespace wagtide
