#pragma once

#include <string>

#include "game/save/BaseUrls.h"

namespace engine {
class Files;
class WallClock;
class Random;
class Web;
class PictureManifest;
class AdsService;
class PurchaseService;
class AnalyticsService;
class NotificationService;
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

// The platform's services for this run: advertisements, in-app purchases, analytics and local
// notifications. Each may be missing (a test that does not need it); a manager that finds its
// service missing behaves as the platform's "not available" path.
struct PlatformServices {
    engine::AdsService* ads = nullptr;
    engine::PurchaseService* purchases = nullptr;
    engine::AnalyticsService* analytics = nullptr;
    engine::NotificationService* notifications = nullptr;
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
    PlatformServices services;
};

}  // namespace wagtide
