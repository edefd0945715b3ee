// The map on the SDL backend, run under a display (SDL_AUDIODRIVER=dummy xvfb-run -a
// build/bench/bench_map_scene [width height]): the main scene of a returning player with all
// three map areas, timed from the scene load to the map being reconciled with the save, the
// board's frames while the map's pictures are prepared, the first frame of the map screen, then
// the CPU time of frames while the camera pans across the whole map, at the start zoom and
// zoomed out. Prints the figures.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/web/FakeWeb.h"
#include "game/map/CameraMovement.h"
#include "game/map/MapManager.h"
#include "game/map/MapNavigationManager.h"
#include "game/map/MapScreenNames.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/MainScene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    double mean = 0, median = 0, p95 = 0, worst = 0;
};

Figures Summarise(std::vector<double> v) {
    Figures f;
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    for (double x : v) f.mean += x;
    f.mean /= static_cast<double>(v.size());
    f.median = v[v.size() / 2];
    f.p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
    f.worst = v.back();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    engine::SdlSettings settings;
    if (argc >= 3) {
        settings.width = std::atoi(argv[1]);
        settings.height = std::atoi(argv[2]);
    }
    settings.vsync = false;
    settings.assetsDir = fs::path(WAGTIDE_SOURCE_DIR) / "assets";
    auto backend = engine::SdlBackend::Create(settings);
    if (!backend) {
        std::fprintf(stderr, "no display: run under xvfb-run -a\n");
        return 1;
    }
    const fs::path data = fs::temp_directory_path() / "wagtide-bench-map";
    fs::remove_all(data);
    engine::ManualClock clock;
    engine::SeededRandom random{1};
    engine::Files files(data, fs::path(WAGTIDE_SOURCE_DIR) / "content");
    engine::Engine engine(*backend, clock, clock, random, files);
    engine::Localizer().Load(fs::path(WAGTIDE_SOURCE_DIR) / "content" / "localization");
    engine::Localizer().SetLanguage("en");
    engine::FakeWeb web;
    const auto pictures = engine::PictureManifest::LoadFromAssets(settings.assetsDir);
    wagtide::GameContext context{files, clock, random, web, pictures, {}, {}};
    engine::Scenes().Register(
        1, "Main", [&](engine::Scene& scene) { wagtide::BuildMainScene(scene, context); });
    auto step = [&] {
        clock.Advance(1.0 / 60);
        engine.Frame();
    };
    auto map = [] {
        engine::SceneObject* o = engine::Scenes().FindByName(wagtide::MapScreenNames::kMapManagers);
        return o ? o->GetComponent<wagtide::MapManager>() : nullptr;
    };
    // A first start writes the save; the timed start is a returning player's.
    engine::Scenes().LoadScene(1);
    for (int i = 0; i < 30 && !(map() && map()->MapLoaded()); ++i) step();

    const auto loadStart = Clock::now();
    engine::Scenes().LoadScene(1);
    int frames = 0;
    do {
        step();
        ++frames;
    } while (!(map() && map()->MapLoaded()) && frames < 600);
    const double loadMs = Ms(Clock::now() - loadStart);
    if (!map() || !map()->MapLoaded()) {
        std::fprintf(stderr, "the map did not load\n");
        return 1;
    }

    // The board shows while the map's pictures are prepared, one a frame.
    std::vector<double> boardFrames;
    for (int i = 0; i < 90; ++i) {
        const auto before = Clock::now();
        step();
        boardFrames.push_back(Ms(Clock::now() - before));
    }
    const Figures board = Summarise(boardFrames);

    engine::SceneObject* managers =
        engine::Scenes().FindByName(wagtide::MapScreenNames::kMapManagers);
    auto* navigation = managers->GetComponent<wagtide::MapNavigationManager>();
    const auto showStart = Clock::now();
    navigation->ShowMap();
    step();
    const double firstMapFrameMs = Ms(Clock::now() - showStart);
    for (int i = 0; i < 120; ++i) step();  // every picture made at its size

    engine::Camera* camera = engine::Camera::Main();
    auto* movement = camera->Object().GetComponent<wagtide::CameraMovement>();
    auto pan = [&](float size, int count) {
        camera->orthographicSize = size;
        std::vector<double> cpu;
        const int sweep = 240;
        for (int i = 0; i < count; ++i) {
            // Back and forth across the map, up and down its whole height.
            const float t = static_cast<float>(i % sweep) / sweep;
            const float phase = (i / sweep) % 2 == 0 ? t : 1 - t;
            const engine::Vec2 target{
                movement->boundMinX + (movement->boundMaxX - movement->boundMinX) *
                                          (0.5f + 0.5f * std::sin(t * 6.283f)),
                movement->boundMinY + (movement->boundMaxY - movement->boundMinY) * phase};
            camera->Object().SetPosition(target);
            const double before = CpuMs();
            step();
            cpu.push_back(CpuMs() - before);
        }
        return Summarise(cpu);
    };
    pan(960, 240);  // warm the caches at this zoom
    const Figures normal = pan(960, 1200);
    pan(1400, 240);
    const Figures zoomedOut = pan(1400, 1200);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("map scene, %d x %d window, 3 areas\n", settings.width, settings.height);
    std::printf("  returning start to map reconciled: %.1f ms wall over %d frames\n", loadMs,
                frames);
    std::printf(
        "  board frames while the map's pictures are prepared: mean %.1f ms, worst %.1f ms wall\n",
        board.mean, board.worst);
    std::printf("  first map frame (textures made):   %.1f ms wall\n", firstMapFrameMs);
    const auto line = [](const char* what, const Figures& f) {
        std::printf("  %-34s mean %.2f ms, median %.2f, p95 %.2f, worst %.2f (CPU, main thread)\n",
                    what, f.mean, f.median, f.p95, f.worst);
    };
    line("frame while panning, start zoom:", normal);
    line("frame while panning, zoomed out:", zoomedOut);
    std::printf("  cached textures %zu, peak resident memory %.1f MB\n", backend->CachedTextures(),
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    engine::Scenes().Reset();
    fs::remove_all(data);
    return 0;
}
