// main() of the browser build: the same game, scenes and services as the desktop's, on the SDL
// backend in a page's canvas, with the web service on the browser's fetch, the persistent folder in
// IndexedDB and the page's frames driving the engine.
//
// The page's address takes settings as query parameters:
//   script=URL   play a JSON list of actions (the desktop driver's format) under a manual clock
//   seed=N       seed of the random source
//   server=URL   content server base address (default: the page's own origin)
//   refresh=S    real seconds the loading screen's content refresh may take
#include <emscripten/emscripten.h>

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/wagtide/NotificationPump.h"
#include "engine/app/Engine.h"
#include "engine/browser/BrowserFrameLoop.h"
#include "engine/browser/BrowserStorage.h"
#include "engine/browser/BrowserWeb.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/DesktopNotifications.h"
#include "game/ads/DesktopAdsService.h"
#include "game/analytics/LocalAnalyticsService.h"
#include "game/purchases/DesktopPurchaseService.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WebPump.h"

namespace wagtide {
namespace {

const std::filesystem::path kData = "/data";
const std::filesystem::path kContent = "/content";
const std::filesystem::path kAssets = "/assets";

std::string ResolveGameTarget(std::string_view key, long long value) {
    if (key == "panel") return "Panel_" + std::to_string(value);
    return {};
}

// Everything the running game owns, in the order it is built.
struct WebGame {
    std::optional<engine::Script> script;
    engine::Files files{kData, kContent};
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::ScriptedInput> input;
    engine::SystemWallClock systemWall;
    engine::ManualClock manualClock{systemWall.UnixTime(), systemWall.UtcOffsetSeconds()};
    engine::SteadyGameClock steadyClock;
    std::unique_ptr<engine::SeededRandom> random;
    engine::BrowserWeb web;
    std::shared_ptr<const engine::PictureManifest> pictures;
    std::unique_ptr<DesktopAdsService> ads;
    std::unique_ptr<DesktopPurchaseService> purchases;
    std::unique_ptr<LocalAnalyticsService> analytics;
    std::unique_ptr<engine::DesktopNotifications> notifications;
    std::unique_ptr<GameContext> context;
    std::unique_ptr<engine::Engine> engine;
    bool scriptPlayed = false;
};

WebGame* g_game = nullptr;

// Reads the script the page names; false (with an error line) when it cannot be read or parsed.
bool LoadScript(WebGame& game, const std::string& address) {
    engine::PageStart page = game.web.GetPageStart(address, 4 * 1024 * 1024);
    if (!page.answered || page.status != 200) {
        engine::Log::Error("script " + address + " cannot be read: " +
                           (page.answered ? "HTTP " + std::to_string(page.status) : page.error));
        return false;
    }
    auto parsed = engine::ParseScript(page.text, &ResolveGameTarget);
    if (!parsed.script) {
        engine::Log::Error("script " + address + ": " + parsed.error);
        return false;
    }
    game.script = std::move(parsed.script);
    return true;
}

void PlayScript(WebGame& game) {
    game.scriptPlayed = true;
    game.web.SetSynchronous(true);
    engine::ScriptPlayer::Settings settings;
    settings.screenshotFolder = "/screenshots";
    engine::Files::EnsureDirectory(settings.screenshotFolder);
    engine::ScriptPlayer player(*game.engine, *game.input, game.manualClock, settings);
    const bool ok = player.Play(*game.script);
    engine::Log::Info(ok ? "script: played to its end" : "script: stopped early");
    game.web.SetSynchronous(false);
    engine::ReportScriptEnd(ok);
}

// One frame of the page.
bool Frame(double seconds) {
    WebGame& game = *g_game;
    if (game.script && !game.scriptPlayed) PlayScript(game);
    if (game.script) game.manualClock.Advance(seconds);
    game.engine->Frame();
    if (game.engine->QuitRequested()) {
        if (!game.engine->Paused()) {
            engine::Scenes().BroadcastFocus(false);
            engine::Scenes().BroadcastPause(true);
        }
        return false;
    }
    return true;
}

void Start() {
    auto* game = new WebGame();
    g_game = game;
    engine::BrowserStorage::PersistEveryWrite();

    const std::string scriptAddress = engine::PageQueryParameter("script");
    if (!scriptAddress.empty() && !LoadScript(*game, scriptAddress)) {
        engine::ReportScriptEnd(false);
        return;
    }

    engine::SdlSettings sdl;
    const engine::Vec2 view = engine::BrowserViewSize();
    sdl.width = static_cast<int>(view.x);
    sdl.height = static_cast<int>(view.y);
    sdl.vsync = false;
    sdl.assetsDir = kAssets;
    // Read once: the game names its pictures, the canvas draws them.
    game->pictures = std::make_shared<const engine::PictureManifest>(
        engine::PictureManifest::LoadFromAssets(kAssets));
    sdl.pictures = game->pictures;
    game->backend = engine::SdlBackend::Create(sdl);
    if (!game->backend) {
        engine::Log::Error("the game cannot draw in this browser");
        return;
    }
    game->input = std::make_unique<engine::ScriptedInput>(*game->backend);

    const std::string seedText = engine::PageQueryParameter("seed");
    std::uint64_t seed = std::random_device{}();
    if (!seedText.empty()) seed = std::strtoull(seedText.c_str(), nullptr, 10);
    game->random = std::make_unique<engine::SeededRandom>(seed);

    engine::Localizer().Load(kContent / "localization");

    // The desktop build's advertisements and store: the in-game poster and the confirm dialog.
    game->ads = std::make_unique<DesktopAdsService>(DesktopAdsSettings{}, *game->random);
    DesktopPurchaseSettings purchaseSettings;
    purchaseSettings.productsFile = kAssets / "purchases" / "products.json";
    purchaseSettings.pendingFile = kData / "store-purchases.json";
    game->purchases = std::make_unique<DesktopPurchaseService>(purchaseSettings);
    engine::WallClock& wallClock = game->script ? static_cast<engine::WallClock&>(game->manualClock)
                                                : static_cast<engine::WallClock&>(game->systemWall);
    engine::GameClock& gameClock = game->script
                                       ? static_cast<engine::GameClock&>(game->manualClock)
                                       : static_cast<engine::GameClock&>(game->steadyClock);
    game->analytics = std::make_unique<LocalAnalyticsService>(kData, wallClock);
    game->analytics->Start("production");
    game->notifications = std::make_unique<engine::DesktopNotifications>(kData);

    game->context = std::make_unique<GameContext>(
        GameContext{game->files, wallClock, *game->random, game->web, *game->pictures, {}, {}});
    GameContext& context = *game->context;
    context.services = {game->ads.get(), game->purchases.get(), game->analytics.get(),
                        game->notifications.get()};
    // Content, the probe and uploads go to the server that served the page.
    const std::string server = engine::PageQueryParameter("server");
    context.settings.contentServerBaseAddress =
        server.empty() ? engine::PageOriginAddress() : server;
    const std::string refresh = engine::PageQueryParameter("refresh");
    if (!refresh.empty()) context.settings.contentRefreshBudgetSeconds = std::stod(refresh);

    game->engine = std::make_unique<engine::Engine>(*game->input, gameClock, wallClock,
                                                    *game->random, game->files);
    InstallWebPump(game->web);
    InstallNotificationPump(*game->notifications, wallClock);
    game->ads->InstallPump();
    RegisterGameScenes(context);
    engine::Scenes().LoadScene(kLoadingSceneIndex);

    engine::RunBrowserFrames(&Frame);
}

}  // namespace
}  // namespace wagtide

int main() {
    // The saved game is read from IndexedDB before anything starts.
    engine::BrowserStorage::Mount(wagtide::kData.string(), &wagtide::Start);
    return 0;
}
