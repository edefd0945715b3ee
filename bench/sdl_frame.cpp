// Frame cost on the SDL backend, run under a display (xvfb-run -a build/bench/bench_sdl_frame):
// a main-scene-like screen of 63 item tiles on board cells, 40 text labels (a countdown among
// them changes every second) and 10 looping tweens, built with the presentation kit. Reports
// the CPU time of a whole frame (input, tweens, layout, draw walk and SDL drawing) and of the
// SDL drawing alone (on the calling thread, and with every thread's CPU time for the software GL
// of a virtual display), heap allocations per steady frame, texture renders, geometry calls per
// frame and the peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiCounter.h"
#include "game/ui/UiItemTile.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

#include "support/CountAllocations.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::Vec2;

// Counts down once a second, as the energy timer does.
class Countdown : public engine::Component {
  public:
    engine::Label* label = nullptr;

  protected:
    void Update(float dt) override {
        elapsed_ += dt;
        if (elapsed_ < 1.0f) return;
        elapsed_ -= 1.0f;
        --seconds_;
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d", seconds_ / 60 % 60, seconds_ % 60);
        label->SetText(text);
    }

  private:
    float elapsed_ = 0;
    int seconds_ = 3599;
};

void BuildMainSceneLike() {
    SceneObject* camera = SceneObject::Create("MainCamera");
    camera->AddComponent<engine::Camera>()->background = wagtide::Palette::kBackground;
    SceneObject* canvas = wagtide::MakeScreenCanvas("Canvas", 0);
    SceneObject* area = wagtide::MakeReferenceArea(canvas, "Screen");

    // 40 labels: counters, captions, a countdown.
    for (int i = 0; i < 3; ++i) {
        auto counter = wagtide::MakeCounter(area, "Counter" + std::to_string(i), "coin",
                                            1250 * (i + 1), {300, 92});
        wagtide::Place(*counter.root, {0.5f, 0.0f}, {-340.0f + i * 340, 40}, {300, 92});
    }
    for (int i = 0; i < 36; ++i) {
        SceneObject* holder =
            wagtide::MakeChild(area, "Caption" + std::to_string(i), {0.0f, 0.0f},
                               {20.0f + (i % 6) * 175, 150.0f + (i / 6) * 56}, {170, 50});
        wagtide::MakeLabel(holder, "Text", "Quest " + std::to_string(i + 1),
                           wagtide::TextStyle::Caption());
    }
    SceneObject* timer = wagtide::MakeChild(area, "Timer", {0.5f, 0.0f}, {0, 490}, {300, 60});
    timer->AddComponent<Countdown>()->label =
        wagtide::MakeLabel(timer, "Text", "59:59", wagtide::TextStyle::Number());

    // 63 item tiles on board cells.
    wagtide::PanelLook frame = wagtide::PanelLook::Card();
    frame.color = wagtide::Palette::kBoardFrame;
    engine::Image* board =
        wagtide::MakePanel(area, "Board", {0.5f, 0.0f}, {0, 560}, {926, 1178}, frame);
    int tweens = 0;
    for (int id = 0; id < 63; ++id) {
        engine::Image* cell = wagtide::MakeBoardCell(&board->Object(), "Cell", id, 120);
        wagtide::Place(cell->Object(), {0, 0}, {22.0f + (id % 7) * 126, 22.0f + (id / 7) * 126},
                       {120, 120});
        auto tile = wagtide::MakeItemTile(&cell->Object(), "Tile",
                                          "item_" + std::to_string((id * 7) % 141), 112);
        if (tweens < 10 && id % 6 == 0) {
            SceneObject* o = tile.root;
            engine::Tweens()
                .To([o] { return o->Scale(); }, [o](Vec2 s) { o->SetScale(s); }, Vec2{1.1f, 1.1f},
                    0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutCubic)
                .SetTarget(o->Life());
            ++tweens;
        }
    }
}

// One SDL window and engine for the whole run.
struct Rig {
    std::unique_ptr<engine::SdlBackend> backend;
    engine::ManualClock clock;
    engine::SeededRandom random{1};
    std::unique_ptr<engine::Files> files;
    std::unique_ptr<engine::Engine> engine;

    bool Open() {
        if (backend) return true;
        engine::Log::SetEcho(false);
        engine::SdlSettings settings;
        settings.vsync = false;
        settings.assetsDir = fs::path(WAGTIDE_SOURCE_DIR) / "assets";
        backend = engine::SdlBackend::Create(settings);
        if (!backend) return false;
        files = std::make_unique<engine::Files>(fs::temp_directory_path() / "wagtide-bench",
                                                fs::path(WAGTIDE_SOURCE_DIR) / "content");
        engine = std::make_unique<engine::Engine>(*backend, clock, clock, random, *files);
        BuildMainSceneLike();
        for (int i = 0; i < 120; ++i) Step();  // every texture made, caches warm
        return true;
    }
    void Step() {
        clock.Advance(1.0 / 60);
        engine->Frame();
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_SdlFrame_MainSceneLike(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.Open()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    const long long allocationsBefore = benchsupport::allocations.load();
    const auto rendersBefore = rig.backend->TextRenders();
    long long frames = 0;
    for (auto _ : state) {
        rig.Step();
        ++frames;
    }
    state.counters["new_per_frame"] =
        static_cast<double>(benchsupport::allocations.load() - allocationsBefore) /
        static_cast<double>(frames);
    state.counters["text_renders_per_frame"] =
        static_cast<double>(rig.backend->TextRenders() - rendersBefore) /
        static_cast<double>(frames);
    state.counters["draw_commands"] =
        static_cast<double>(rig.engine->LastDrawList().commands.size());
    state.counters["cached_textures"] = static_cast<double>(rig.backend->CachedTextures());
    state.counters["draw_calls"] = static_cast<double>(rig.backend->GeometryCallsLastFrame());
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_SdlFrame_MainSceneLike)->Unit(benchmark::kMillisecond)->MinTime(3.0);
// The same with the CPU time of every thread: the software GL of a virtual display rasterises on
// worker threads.
BENCHMARK(BM_SdlFrame_MainSceneLike)
    ->Name("BM_SdlFrame_MainSceneLike_AllThreads")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->MeasureProcessCPUTime();

void BM_SdlPresentOnly(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.Open()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    const engine::DrawList& frame = rig.engine->LastDrawList();
    for (auto _ : state) rig.backend->Present(frame);
    state.counters["draw_calls"] = static_cast<double>(rig.backend->GeometryCallsLastFrame());
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_SdlPresentOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident memory: %.1f MB\n",
                static_cast<double>(PeakResidentKilobytes()) / 1024.0);
    TheRig().engine.reset();
    TheRig().backend.reset();
    return 0;
}
