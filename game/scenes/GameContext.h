#pragma once

#include <string>

#include "game/save/BaseUrls.h"

namespace engine {
class Files;
class WallClock;
class Random;
class Web;
class PictureManifest;
}  // namespace engine

namespace wagtide {

// Settings of one run of the game, from the command line.
struct GameSettings {
    // The content server's base address, ending in a slash.
    std::string contentServerBaseAddress = BaseUrls::kDefaultContentServerBaseAddress;
    // The connectivity probe's page; empty: the content server's own probe page.
    std::string probeUrl;
    int probeTimeoutMilliseconds = 1500;
    // Real seconds the content refresh of the loading screen may take in all.
    double contentRefreshBudgetSeconds = 5.0;
};

// What the scene builders hand to the managers they create: the engine's services for this run
// and the run's settings. Lives as long as the app.
struct GameContext {
    engine::Files& files;
    engine::WallClock& wallClock;
    engine::Random& random;
    engine::Web& web;
    const engine::PictureManifest& pictures;
    GameSettings settings;
};

}  // namespace wagtide
