// The game's binary opens its window through the backend module beside it (libwagtide-sdl.so):
// every symbol the module needs resolves, a window opens and draws, and without the module the
// game says so and still runs headless.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/ProgramRun.h"
#include "../support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ProgramRun;

// Runs the program with every symbol bound at load (LD_BIND_NOW), so that a function the module
// needs and the binary lacks fails the start instead of a later call.
ProgramRun RunBound(std::vector<std::string> argv, const fs::path& logFile) {
    return testsupport::RunProgram(std::move(argv), logFile, 60,
                                   {"LD_BIND_NOW=1", "SDL_AUDIODRIVER=dummy"});
}

const fs::path kGame = fs::path(WAGTIDE_BINARY_DIR) / "app" / "wagtide";

TEST(WindowModuleTest, TheGameOpensItsWindowThroughTheModuleWithEverySymbolBound) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    testsupport::TempDir dir("window-module");
    const fs::path shot = dir / "demo.png";
    const ProgramRun run =
        RunBound({kGame.string(), "--demo", "--data-dir", (dir / "data").string(), "--screenshot",
                  shot.string(), "--screenshot-after-frames", "2"},
                 dir / "log.txt");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << run.log;
}

TEST(WindowModuleTest, AScriptThatTakesScreenshotsGetsItsFramesWritten) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    testsupport::TempDir dir("window-script");
    std::ofstream(dir / "shot.json")
        << R"({"actions": [{"do": "frames", "count": 3}, {"do": "screenshot", "name": "start"},)"
        << R"( {"do": "quit"}]})";
    const ProgramRun run =
        RunBound({kGame.string(), "--data-dir", (dir / "data").string(), "--script",
                  (dir / "shot.json").string(), "--screenshot-dir", (dir / "shots").string(),
                  "--server", "http://127.0.0.1:9/", "--probe-timeout-ms", "300"},
                 dir / "log.txt");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(fs::exists(dir / "shots" / "start.png")) << run.log;
}

TEST(WindowModuleTest, WithoutTheModuleTheGameSaysSoAndStillRunsHeadless) {
    testsupport::TempDir dir("window-module-missing");
    // The binary alone in a folder of its own (a hard link where the file system allows one).
    const fs::path lone = dir / "wagtide";
    std::error_code linkError;
    fs::create_hard_link(kGame, lone, linkError);
    if (linkError) fs::copy_file(kGame, lone);
    ASSERT_FALSE(fs::exists(dir / "libwagtide-sdl.so"));

    const ProgramRun windowed = RunBound(
        {lone.string(), "--data-dir", (dir / "data").string(), "--server", "http://127.0.0.1:9/"},
        dir / "windowed.txt");
    EXPECT_NE(windowed.exitCode, 0);
    EXPECT_NE(
        windowed.log.find("cannot load the window backend " + (dir / "libwagtide-sdl.so").string()),
        std::string::npos)
        << windowed.log;

    std::ofstream(dir / "quit.json") << R"({"actions": [{"do": "quit"}]})";
    const ProgramRun headless =
        RunBound({lone.string(), "--headless", "--data-dir", (dir / "data").string(), "--script",
                  (dir / "quit.json").string(), "--server", "http://127.0.0.1:9/"},
                 dir / "headless.txt");
    EXPECT_EQ(headless.exitCode, 0) << headless.log;
}

}  // namespace
