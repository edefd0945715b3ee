#include <filesystem>
#include <memory>

#include "app/wagtide/AppFolders.h"
#include "app/wagtide/AppOptions.h"
#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/demo/DemoScene.h"
#ifdef WAGTIDE_WITH_SDL
#include "app/wagtide/SdlBackendModule.h"
#endif

namespace wagtide {

// The presentation kit's demo screen in a window. With a screenshot path it writes the frame
// after the given number of frames and quits.
int RunDemo(const AppOptions& options) {
#ifdef WAGTIDE_WITH_SDL
    const AppFolders folders = AppFolders::Resolve(options);
    engine::SdlSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.title = "Wagtide: presentation kit";
    settings.assetsDir = folders.assets;
    auto backend = OpenSdlBackend(settings);
    if (!backend) return 1;
    engine::SteadyGameClock gameClock;
    engine::SystemWallClock wallClock;
    engine::SeededRandom random(options.seed ? *options.seed : 20240601);
    engine::Files files(folders.data, folders.content);
    engine::Engine engine(*backend, gameClock, wallClock, random, files);
    const std::filesystem::path assets = folders.assets;
    engine::Scenes().Register(
        0, "Demo", [assets](engine::Scene& scene) { wagtide::BuildDemoScene(scene, assets); });
    engine::Scenes().LoadScene(0);
    const int frames = options.screenshotAfterFrames > 0 ? options.screenshotAfterFrames : 60;
    while (!engine.QuitRequested()) {
        engine.Frame();
        if (!options.screenshotPath.empty() &&
            engine.FrameCount() >= static_cast<std::uint64_t>(frames)) {
            return backend->SaveScreenshot(options.screenshotPath) ? 0 : 1;
        }
    }
    return 0;
#else
    (void)options;
    engine::Log::Error("this build has no window; the demo needs the SDL backend");
    return 1;
#endif
}

}  // namespace wagtide
