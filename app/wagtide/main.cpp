#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/demo/DemoScene.h"
#ifdef WAGTIDE_WITH_SDL
#include "engine/sdl/SdlBackend.h"
#endif

namespace {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string screenshot;
    int screenshotAfterFrames = 60;
    std::string assets = WAGTIDE_DEFAULT_ASSETS_DIR;
};

#ifdef WAGTIDE_WITH_SDL
// The presentation kit's demo screen in a window. With a screenshot path it writes the frame
// after the given number of frames and quits.
int RunDemo(const WindowOptions& options) {
    engine::SdlSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.title = "Wagtide: presentation kit";
    settings.assetsDir = options.assets;
    auto backend = engine::SdlBackend::Create(settings);
    if (!backend) return 1;
    engine::SteadyGameClock gameClock;
    engine::SystemWallClock wallClock;
    engine::SeededRandom random(20240601);
    engine::Files files(engine::Files::DefaultPersistentDataPath(), WAGTIDE_DEFAULT_CONTENT_DIR);
    engine::Engine engine(*backend, gameClock, wallClock, random, files);
    const std::filesystem::path assets = options.assets;
    engine::Scenes().Register(
        0, "Demo", [assets](engine::Scene& scene) { wagtide::BuildDemoScene(scene, assets); });
    engine::Scenes().LoadScene(0);
    while (!engine.QuitRequested()) {
        engine.Frame();
        if (!options.screenshot.empty() &&
            engine.FrameCount() >= static_cast<std::uint64_t>(options.screenshotAfterFrames)) {
            return backend->SaveScreenshot(options.screenshot) ? 0 : 1;
        }
    }
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Wagtide: a merge game about looking after a puppy"};
    bool demo = false;
    WindowOptions window;
    app.add_flag("--demo", demo, "Show the presentation kit's demo screen");
    app.add_option("--width", window.width, "Window width in points")->check(CLI::Range(64, 8192));
    app.add_option("--height", window.height, "Window height in points")
        ->check(CLI::Range(64, 8192));
    app.add_flag("--fullscreen", window.fullscreen, "Fill the whole screen");
    app.add_option("--screenshot", window.screenshot,
                   "Write the frame to this PNG after --screenshot-after-frames frames, then quit");
    app.add_option("--screenshot-after-frames", window.screenshotAfterFrames,
                   "Frames to run before the screenshot")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--assets", window.assets, "Folder of pictures, sounds and fonts");
    CLI11_PARSE(app, argc, argv);
    engine::Log::Info("wagtide starting");
    if (demo) {
#ifdef WAGTIDE_WITH_SDL
        return RunDemo(window);
#else
        engine::Log::Error("this build has no window: the demo needs the SDL backend");
        return 1;
#endif
    }
    return 0;
}
