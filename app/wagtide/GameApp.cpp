#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "app/wagtide/AppFolders.h"
#include "app/wagtide/AppOptions.h"
#include "app/wagtide/NotificationPump.h"
#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/web/CurlWeb.h"
#include "engine/web/FinishPendingRequests.h"
#include "game/ads/DesktopAdsService.h"
#include "game/analytics/LocalAnalyticsService.h"
#include "game/purchases/DesktopPurchaseService.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WebPump.h"
#ifdef WAGTIDE_WITH_SDL
#include "app/wagtide/SdlBackendModule.h"
#endif

namespace wagtide {
namespace {

// "panel": 12 in a script names the board panel object "Panel_12".
std::string ResolveGameTarget(std::string_view key, long long value) {
    if (key == "panel") return "Panel_" + std::to_string(value);
    // Any other key gives an empty name.
    return {};
}

// framesToPng: the run writes screenshots of its frames (--screenshot, or a script's).
std::unique_ptr<engine::Backend> MakeBackend(
    const AppOptions& options, const std::filesystem::path& assets,
    const std::shared_ptr<const engine::PictureManifest>& pictures, bool framesToPng) {
    if (options.headless) {
        auto backend = std::make_unique<engine::HeadlessBackend>(
            engine::Vec2{static_cast<float>(options.width), static_cast<float>(options.height)});
        // Nobody looks at the frames of a run without a window: they are drawn, not kept.
        backend->SetRecordFrames(false);
        return backend;
    }
#ifdef WAGTIDE_WITH_SDL
    engine::SdlSettings sdl;
    sdl.width = options.width;
    sdl.height = options.height;
    sdl.fullscreen = options.fullscreen;
    sdl.assetsDir = assets;
    sdl.pictures = pictures;
    sdl.framesToPng = framesToPng;
    if (auto backend = OpenSdlBackend(sdl)) return backend;
    engine::Log::Error("no window could be opened; run with --headless for a run without one");
    return nullptr;
#else
    (void)assets;
    (void)pictures;
    (void)framesToPng;
    engine::Log::Error("this build has no window; run with --headless");
    return nullptr;
#endif
}

}  // namespace

int RunGame(const AppOptions& options) {
    const AppFolders folders = AppFolders::Resolve(options);
    engine::Files files(folders.data, folders.content);
    engine::Files::EnsureDirectory(folders.data);

    // A wrong script is refused before anything starts.
    std::optional<engine::Script> script;
    if (!options.scriptFile.empty()) {
        auto text = engine::Files::ReadText(options.scriptFile);
        auto parsed = engine::ParseScript(text.value_or(""), &ResolveGameTarget);
        if (!parsed.script) {
            engine::Log::Error("script " + options.scriptFile.string() + ": " + parsed.error);
            return 2;
        }
        script = std::move(parsed.script);
    }

    // Read once: the game names its pictures, the window draws them.
    const auto pictures = std::make_shared<const engine::PictureManifest>(
        engine::PictureManifest::LoadFromAssets(folders.assets));
    const bool screenshots =
        !options.screenshotPath.empty() ||
        (script && std::any_of(script->actions.begin(), script->actions.end(), [](const auto& a) {
             return a.kind == engine::ScriptAction::Kind::Screenshot;
         }));
    std::unique_ptr<engine::Backend> backend =
        MakeBackend(options, folders.assets, pictures, screenshots);
    if (!backend) return 1;
    engine::ScriptedInput input(*backend);

    // A scripted run or a screenshot run plays under a manual clock that starts at the device's
    // time, so results repeat; play runs on the real clocks.
    const bool manualTime = !options.scriptFile.empty() || options.headless;
    engine::SystemWallClock systemWall;
    engine::ManualClock manualClock(systemWall.UnixTime(), systemWall.UtcOffsetSeconds());
    engine::SteadyGameClock steadyClock;
    engine::GameClock& gameClock =
        manualTime ? static_cast<engine::GameClock&>(manualClock) : steadyClock;
    engine::WallClock& wallClock =
        manualTime ? static_cast<engine::WallClock&>(manualClock) : systemWall;
    engine::SeededRandom random(options.seed ? *options.seed : std::random_device{}());

    engine::CurlWebSettings webSettings;
    webSettings.caFile = options.caFile;
    webSettings.pageStartTimeoutMs = options.probeTimeoutMs;
    engine::CurlWeb web(webSettings);

    engine::Localizer().Load(folders.content / "localization");

    // The desktop build's advertisements and store behave like a phone's; analytics is kept in
    // the data folder; reminders are kept there too and shown while the game runs.
    DesktopAdsSettings adsSettings;
    adsSettings.available = !options.adsOff;
    adsSettings.loadFailureRate = options.adLoadFailureRate;
    adsSettings.adSeconds = options.adSeconds;
    DesktopAdsService ads(adsSettings, random);
    DesktopPurchaseSettings purchaseSettings;
    purchaseSettings.productsFile = folders.assets / "purchases" / "products.json";
    purchaseSettings.pendingFile = folders.data / "store-purchases.json";
    purchaseSettings.available = !options.purchasesOff;
    ParseDesktopPurchaseOutcome(options.purchaseOutcome, purchaseSettings.outcome);
    DesktopPurchaseService purchases(purchaseSettings);
    LocalAnalyticsService analytics(folders.data, wallClock);
    analytics.Start("production");
    engine::DesktopNotifications notifications(folders.data);

    GameContext context{files, wallClock, random, web, *pictures, {}, {}};
    context.services = {&ads, &purchases, &analytics, &notifications};
    if (!options.serverUrl.empty()) context.settings.contentServerBaseAddress = options.serverUrl;
    context.settings.probeUrl = options.probeUrl;
    context.settings.probeTimeoutMilliseconds = options.probeTimeoutMs;
    context.settings.contentRefreshBudgetSeconds = options.contentRefreshSeconds;

    engine::Engine engine(input, gameClock, wallClock, random, files);
    InstallWebPump(web);
    InstallNotificationPump(notifications, wallClock);
    ads.InstallPump();
    RegisterGameScenes(context);
    engine::Scenes().LoadScene(kLoadingSceneIndex);

    int exitCode = 0;
    if (script) {
        engine::ScriptPlayer::Settings settings;
        settings.screenshotFolder = options.screenshotDir;
        engine::Files::EnsureDirectory(options.screenshotDir);
        engine::ScriptPlayer player(engine, input, manualClock, settings);
        if (!player.Play(*script)) exitCode = 3;
    } else if (!options.screenshotPath.empty()) {
        const int frames = options.screenshotAfterFrames > 0 ? options.screenshotAfterFrames : 60;
        for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
            manualClock.Advance(1.0 / 60.0);
            engine.Frame();
        }
        if (!input.SaveScreenshot(options.screenshotPath)) {
            engine::Log::Error("cannot write screenshot " + options.screenshotPath.string());
            exitCode = 4;
        }
    } else if (options.headless) {
        engine::Log::Error("--headless needs --script or --screenshot");
        exitCode = 2;
    } else {
        engine.Run();
    }

    // Leaving the game is the app going to the background for good: the save is written.
    if (!engine.Paused()) {
        engine::Scenes().BroadcastFocus(false);
        engine::Scenes().BroadcastPause(true);
    }
    // The pause posts the statistics, and a feedback message may still be on its way.
    engine::FinishPendingRequests(web, std::chrono::seconds(3));

    // Everything the game keeps is on disk now: the save (written by the pause above), the
    // analytics and the purchases still to deliver (written as they change) and the reminders
    // (written here). Taking every scene apart object by object would only free memory that the
    // system takes back at once, so the process ends here. The window, if any, is closed first.
    notifications.Flush();
    backend.reset();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace wagtide
