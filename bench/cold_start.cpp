// Cold start of the headless game: from an empty engine to the first frame in which the main
// scene takes input (the board's panels are there and the loading scene is gone), for a
// returning player, offline (the probe is refused at once). Beside it: only reading and parsing
// the seven content files and the save. Prints both medians and their ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TempDataFolder.h"
#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/web/CurlWeb.h"
#include "game/catalogue/Map.h"
#include "game/catalogue/MergeItems.h"
#include "game/catalogue/MergeSettings.h"
#include "game/catalogue/MergeTree.h"
#include "game/catalogue/Puppies.h"
#include "game/catalogue/StoreSettings.h"
#include "game/catalogue/WagtideLastUpdates.h"
#include "game/save/PlayerDataJson.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WebPump.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::filesystem::path kContent = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content";
const std::filesystem::path kAssets = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "assets";

std::vector<double> coldStartSeconds;
std::vector<double> readOnlySeconds;

// Runs the game until its main scene takes input; returns the frames it took (0: it never did).
int StartGame(const std::filesystem::path& dataFolder, bool acceptTerms = false) {
    engine::Files files(dataFolder, kContent);
    engine::HeadlessBackend backend({540, 960});
    engine::ManualClock clock(1767225600.0);
    engine::SeededRandom random(7);
    engine::CurlWebSettings webSettings;
    webSettings.pageStartTimeoutMs = 200;
    engine::CurlWeb web(webSettings);
    engine::Localizer().Load(kContent / "localization");
    const auto pictures = engine::PictureManifest::LoadFromAssets(kAssets);
    wagtide::GameContext context{files, clock, random, web, pictures, {}, {}};
    context.settings.contentServerBaseAddress = "http://127.0.0.1:9/";
    engine::Engine engine(backend, clock, clock, random, files);
    wagtide::InstallWebPump(web);
    wagtide::RegisterGameScenes(context);
    engine::Scenes().LoadScene(wagtide::kLoadingSceneIndex);
    std::size_t firstRunStep = 0;
    for (int frame = 1; frame < 2000; ++frame) {
        clock.Advance(1.0 / 60.0);
        engine.Frame();
        // A new player accepts the terms and takes the offered puppy, one control a frame.
        static const char* const kFirstRun[] = {"AcceptTermsButton", "OnboardingStartButton",
                                                "OnboardingConfirmButton", "OnboardingDoneButton"};
        if (acceptTerms && firstRunStep < std::size(kFirstRun)) {
            engine::SceneObject* next = engine::Scenes().FindByName(kFirstRun[firstRunStep]);
            if (next && next->ActiveInHierarchy()) {
                next->GetComponent<engine::Button>()->Click();
                ++firstRunStep;
            }
        }
        if (engine::Scenes().ActiveSceneIndex() != wagtide::kMainSceneIndex) continue;
        engine::SceneObject* panel = engine::Scenes().FindByName("Panel_62");
        if (panel && panel->ActiveInHierarchy()) {
            // The scene was built at the end of this frame; the next one starts its managers
            // (the save and the catalogue are read, the board is laid), and the frame after it
            // takes input.
            clock.Advance(1.0 / 60.0);
            engine.Frame();
            return frame + 1;
        }
    }
    return 0;
}

// A returning player's data folder: one full run has accepted the terms and made the save.
const std::filesystem::path& ReturningPlayer() {
    static engine::TempDataFolder folder;
    static bool made = false;
    if (!made) {
        engine::Log::SetEcho(false);
        made = StartGame(folder.Path(), true) > 0;
    }
    return folder.Path();
}

void BM_ColdStartToFirstInputFrame(benchmark::State& state) {
    const auto& folder = ReturningPlayer();
    int frames = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        frames = StartGame(folder);
        coldStartSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (frames == 0) state.SkipWithError("the main scene never took input");
    }
    state.counters["frames"] = frames;
}

void BM_ReadAndParseContentAndSave(benchmark::State& state) {
    const auto& folder = ReturningPlayer();
    for (auto _ : state) {
        auto start = Clock::now();
        auto read = [](const std::filesystem::path& p) {
            return engine::Files::ReadText(p).value_or("");
        };
        const auto json = kContent / "JsonFiles";
        bool ok = wagtide::ParseMergeSettings(read(json / "list_merge_settings.json")).Ok();
        ok &= wagtide::ParseMergeTree(read(json / "list_merge_tree.json")).Ok();
        ok &= wagtide::ParseMergeItems(read(json / "list_merge_items.json")).Ok();
        ok &= wagtide::ParsePuppies(read(json / "list_puppies.json")).Ok();
        ok &= wagtide::ParseStoreSettings(read(json / "list_store.json")).Ok();
        ok &= wagtide::ParseMap(read(json / "list_map.json")).Ok();
        ok &= wagtide::ParseWagtideLastUpdates(read(json / "list_last_updates.json")).Ok();
        ok &= wagtide::ParsePlayerData(read(folder / "JsonFiles" / "playerData")).Ok();
        readOnlySeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (!ok) state.SkipWithError("a file did not parse");
    }
}

BENCHMARK(BM_ColdStartToFirstInputFrame)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ReadAndParseContentAndSave)->Unit(benchmark::kMillisecond)->Iterations(200);

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double cold = Median(coldStartSeconds), parse = Median(readOnlySeconds);
    std::printf("cold start to first input frame: median %.2f ms\n", cold * 1e3);
    std::printf("read and parse 7 content files + save: median %.2f ms\n", parse * 1e3);
    if (parse > 0) std::printf("ratio cold start / read+parse: %.1f\n", cold / parse);
    return 0;
}
