// A whole new game through the onboarding and the tutorial's first five steps with the game
// binary and its scripted driver: the save's step flags and the analytics events record each
// step once, and a second start goes on from there.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/ScriptActions.h"
#include "e2e/StartingBoard.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

using e2e::kCobwebYarn;
using e2e::kFirstNeedle;
using e2e::kSecondNeedle;

std::vector<bool> Flags(const json& save) {
    std::vector<bool> flags;
    for (const json& flag : save["tutorialStepsCompleted"]) flags.push_back(flag.get<bool>());
    return flags;
}

std::vector<std::string> StepEvents(const std::filesystem::path& folder) {
    std::ifstream in(folder / "data" / "analytics.json");
    const json analytics = json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (analytics.is_discarded()) return names;
    for (const json& event : analytics["events"]) {
        const std::string name = event["name"].get<std::string>();
        if (name.rfind("TutorialStepCompletedPart", 0) == 0) names.push_back(name);
    }
    return names;
}

TEST(TutorialRunTest, ANewGameGoesThroughTheOnboardingAndTheFirstFiveTutorialSteps) {
    testsupport::TempDir dir{"wagtide-e2e-tutorial"};
    const json actions = json::array({Frames(10),
                                      Tap("AcceptTermsButton"),
                                      Tap("OnboardingStartButton"),
                                      Tap("OnboardingConfirmButton"),
                                      Tap("OnboardingDoneButton"),
                                      Wait(3),
                                      Drag(Panel(kFirstNeedle), Panel(kSecondNeedle)),
                                      Wait(1),
                                      Drag(Panel(kSecondNeedle), Panel(kCobwebYarn)),
                                      Wait(1),
                                      TapPanel(kCobwebYarn),
                                      Wait(2),
                                      Drag(Panel(kFirstNeedle), Object("PuppyPanel")),
                                      Wait(2),
                                      Tap("PuppyPanel"),
                                      Wait(2),
                                      {{"do", "pause"}},
                                      {{"do", "quit"}}});
    e2e::GameRun run = e2e::RunGame(dir.Path(), actions, {"--server", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.exitCode, 0) << run.log;

    json save = e2e::ReadSave(dir.Path());
    ASSERT_FALSE(save.is_discarded()) << run.log;
    std::vector<bool> expected(20, false);
    for (int step = 0; step <= 4; ++step) expected[step] = true;
    EXPECT_EQ(Flags(save), expected) << run.log;
    EXPECT_FALSE(save["tutorialCompleted"].get<bool>());
    EXPECT_EQ(StepEvents(dir.Path()),
              (std::vector<std::string>{"TutorialStepCompletedPart1", "TutorialStepCompletedPart2",
                                        "TutorialStepCompletedPart3", "TutorialStepCompletedPart4",
                                        "TutorialStepCompletedPart5"}));

    // The next start opens on the board, where the puppy screen's two steps count as done; the
    // map section then waits for level 1.
    // (The tap on the board's frame waits for the board to show.)
    run = e2e::RunGame(
        dir.Path(), json::array({Tap("BoardArea"), Wait(2), {{"do", "pause"}}, {{"do", "quit"}}}),
        {"--server", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    save = e2e::ReadSave(dir.Path());
    expected[5] = expected[6] = true;
    EXPECT_EQ(Flags(save), expected) << run.log;
    EXPECT_EQ(StepEvents(dir.Path()).size(), 7u);
}

}  // namespace
