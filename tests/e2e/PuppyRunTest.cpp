// A whole run of a new game with the puppy: the first generator's bone is dragged onto the puppy
// beside the board, the heart quest is completed on the puppy screen, and the save left behind
// holds the point and the experience.

#include <gtest/gtest.h>

#include "e2e/GameProcess.h"
#include "e2e/ScriptActions.h"
#include "e2e/StartingBoard.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

using e2e::kCobwebYarn;
using e2e::kFirstNeedle;
using e2e::kSecondNeedle;

TEST(PuppyRunTest, ANewGameHandsABoneToThePuppyAndCompletesItsFirstHeartQuest) {
    testsupport::TempDir dir{"wagtide-e2e-puppy"};
    const std::string content = std::string(WAGTIDE_SOURCE_DIR) + "/content/JsonFiles";
    testsupport::ServerProcess server(dir.Path(), {"--http", "--content", content});
    json actions = json::array({Frames(10),
                                Tap("AcceptTermsButton"),
                                Tap("OnboardingStartButton"),
                                Tap("OnboardingConfirmButton"),
                                Tap("OnboardingDoneButton"),
                                Wait(4),
                                Drag(Panel(kFirstNeedle), Panel(kSecondNeedle)),
                                Drag(Panel(kSecondNeedle), Panel(kCobwebYarn)),
                                TapPanel(kCobwebYarn),
                                TapPanel(kCobwebYarn),
                                Wait(2),
                                Drag(Panel(kFirstNeedle), Object("PuppyPanel")),
                                Wait(3),
                                Tap("PuppyPanel"),
                                Wait(1),
                                Tap("HeartCompleteButton"),
                                Wait(4),
                                Tap("PuppyScreenCloseButton"),
                                Wait(1),
                                {{"do", "quit"}}});
    e2e::GameRun run = e2e::RunGame(dir.Path(), actions, {"--server", server.BaseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.log;

    json save = e2e::ReadSave(dir.Path());
    ASSERT_FALSE(save.is_discarded()) << run.log;
    ASSERT_EQ(save["playerPuppies"].size(), 1u);
    const json& puppy = save["playerPuppies"][0];
    EXPECT_EQ(puppy["puppyHeart"].get<int>(), 1) << run.log;
    EXPECT_EQ(puppy["puppyMind"].get<int>(), 0);
    // The bone (level 1 of the toys) is worth 2 experience.
    EXPECT_GE(save["playerCurrentExperience"].get<int>(), 2);
    // The bone left the board, and the next heart quest is the second scripted one.
    EXPECT_TRUE(e2e::ItemOnPanel(save, kFirstNeedle).is_null() ||
                e2e::ItemOnPanel(save, kFirstNeedle)["ItemId"].get<int>() != 10);
    const json& heart = puppy["puppyQuests"][0];
    EXPECT_FALSE(heart["puppyQuestTypeAchieved"].get<bool>());
    ASSERT_EQ(heart["puppyQuestItems"].size(), 2u);
    EXPECT_EQ(heart["puppyQuestItems"][0]["questItemIdRequired"].get<int>(), 10);
    EXPECT_EQ(heart["puppyQuestItems"][1]["questItemIdRequired"].get<int>(), 11);
}

}  // namespace
