// Whole runs of the game binary: headless, scripted through the real input path, against a real
// content server on loopback, with the save left behind to check.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/GameProcess.h"
#include "e2e/ScriptActions.h"
#include "e2e/StartingBoard.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

using e2e::kCobwebYarn;
using e2e::kFirstNeedle;
using e2e::kSecondNeedle;

class GameRunTest : public ::testing::Test {
  protected:
    testsupport::TempDir dir_{"wagtide-e2e"};
    std::string content_ = std::string(WAGTIDE_SOURCE_DIR) + "/content/JsonFiles";
};

TEST_F(GameRunTest, FirstLaunchMergesUnlocksAndSpawnsFromTheFirstGenerator) {
    testsupport::ServerProcess server(dir_.Path(), {"--http", "--content", content_});
    json actions =
        json::array({Frames(10), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                     Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"), Wait(4),
                     Drag(kFirstNeedle, kSecondNeedle), Drag(kSecondNeedle, kCobwebYarn),
                     TapPanel(kCobwebYarn), TapPanel(kCobwebYarn), Wait(2),
                     // The ready-to-spawn slot is drawn with nothing in it: a tap there is a
                     // valid action that changes nothing.
                     Tap("ReadyToSpawnButton"), Quit()});
    e2e::GameRun run = e2e::RunGame(dir_.Path(), actions, {"--server", server.BaseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.log;

    json save = e2e::ReadSave(dir_.Path());
    ASSERT_FALSE(save.is_discarded()) << run.log;
    EXPECT_TRUE(save["termsAccepted"].get<bool>());
    EXPECT_FALSE(save["firstLaunch"].get<bool>());
    ASSERT_EQ(save["playerMergeItems"].size(), 63u);
    ASSERT_EQ(save["playerPuppies"].size(), 1u);

    // Two needles made a yarn ball, two yarn balls the toy basket, unlocked on the cobweb's panel.
    json basket = e2e::ItemOnPanel(save, kCobwebYarn);
    ASSERT_FALSE(basket.is_null()) << run.log;
    EXPECT_EQ(basket["ItemId"].get<int>(), 3);
    EXPECT_EQ(basket["ItemLockStatus"].get<int>(), 2);
    // The first tap selected the basket, the second spent energy on its scripted first spawn:
    // an unlocked bone on the first empty panel.
    json bone = e2e::ItemOnPanel(save, kFirstNeedle);
    ASSERT_FALSE(bone.is_null()) << run.log;
    EXPECT_EQ(bone["ItemId"].get<int>(), 10);
    EXPECT_EQ(bone["ItemLockStatus"].get<int>(), 2);
    EXPECT_LT(save["playerCurrentEnergy"].get<int>(), 100);
    // The starting inventory holds the gift box and the gem pouch.
    ASSERT_GE(save["PlayerInventorySlots"].size(), 2u);
    EXPECT_EQ(save["PlayerInventorySlots"][0]["inventorySlotMergeItemContained"]["ItemId"], 132);
    EXPECT_EQ(save["PlayerInventorySlots"][1]["inventorySlotMergeItemContained"]["ItemId"], 115);
}

TEST_F(GameRunTest, OverHttpsANewerStoreFileFromTheServerReachesTheDevice) {
    // The server's copy of the content with the store raised to version 5 in its manifest.
    auto served = dir_.Path() / "served";
    std::filesystem::create_directories(served);
    for (const auto& entry : std::filesystem::directory_iterator(content_))
        std::filesystem::copy_file(entry.path(), served / entry.path().filename());
    std::ifstream manifestIn(served / "list_last_updates.json");
    json manifest = json::parse(manifestIn);
    manifestIn.close();
    manifest["wagtideStoreLastUpdate"] = 5;
    std::ofstream(served / "list_last_updates.json") << manifest.dump(2);

    testsupport::TestCertificates tls(dir_.Path() / "tls");
    testsupport::ServerProcess server(
        dir_.Path(), {"--content", served.string(), "--cert", tls.CertFile(), "--key",
                      tls.KeyFile(), "--db", (dir_.Path() / "uploads.sqlite3").string()});
    auto run =
        e2e::RunGame(dir_.Path(),
                     json::array({Frames(5), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                                  Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"),
                                  TapPanel(0), Quit()}),
                     {"--server", server.BaseUrl("https"), "--ca-file", tls.CaFile()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_FALSE(run.Logged("no internet")) << run.log;
    std::ifstream stored(dir_.Path() / "data" / "JsonFiles" / "list_last_updates");
    json device = json::parse(stored, nullptr, false);
    ASSERT_FALSE(device.is_discarded());
    EXPECT_EQ(device["wagtideStoreLastUpdate"].get<int>(), 5);
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "data" / "JsonFiles" / "list_store"));
}

TEST_F(GameRunTest, OverHttpsAServerTheGameCannotVerifyIsNotTrusted) {
    testsupport::TestCertificates tls(dir_.Path() / "tls");
    testsupport::ServerProcess server(
        dir_.Path(), {"--content", content_, "--cert", tls.CertFile(), "--key", tls.KeyFile(),
                      "--db", (dir_.Path() / "uploads.sqlite3").string()});
    // Without the test authority the certificate does not verify: the game plays on what it has.
    auto run =
        e2e::RunGame(dir_.Path(),
                     json::array({Frames(5), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                                  Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"),
                                  TapPanel(0), Quit()}),
                     {"--server", server.BaseUrl("https")});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("no internet")) << run.log;
}

TEST_F(GameRunTest, TermsAreAskedOnceAcrossLaunches) {
    testsupport::ServerProcess server(dir_.Path(), {"--http", "--content", content_});
    // The tap on a locked item waits for the board and does nothing else.
    auto first =
        e2e::RunGame(dir_.Path(),
                     json::array({Frames(5), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                                  Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"),
                                  TapPanel(0), Quit()}),
                     {"--server", server.BaseUrl()});
    ASSERT_EQ(first.exitCode, 0) << first.log;
    // The second launch goes straight to the board: a merge works without accepting anything.
    auto second =
        e2e::RunGame(dir_.Path(), json::array({Wait(4), Drag(kFirstNeedle, kSecondNeedle), Quit()}),
                     {"--server", server.BaseUrl()});
    ASSERT_EQ(second.exitCode, 0) << second.log;
    json save = e2e::ReadSave(dir_.Path());
    json yarn = e2e::ItemOnPanel(save, kSecondNeedle);
    ASSERT_FALSE(yarn.is_null());
    EXPECT_EQ(yarn["ItemId"].get<int>(), 2);
}

TEST_F(GameRunTest, WithoutAServerTheGameStartsOnItsBuiltInContent) {
    // Port 9 on loopback: nothing listens there.
    auto run =
        e2e::RunGame(dir_.Path(),
                     json::array({Frames(5), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                                  Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"),
                                  Wait(4), Drag(kFirstNeedle, kSecondNeedle), Quit()}),
                     {"--server", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("no internet"));
    json save = e2e::ReadSave(dir_.Path());
    EXPECT_EQ(e2e::ItemOnPanel(save, kSecondNeedle)["ItemId"].get<int>(), 2);
}

TEST_F(GameRunTest, EachQuitLeavesTheSaveAndTheRemindersItScheduledOnDisk) {
    // The start cancels every reminder and the quit schedules new ones, so only what the quit
    // itself wrote can be on disk after each run.
    const auto readReminders = [&] {
        std::ifstream in(dir_.Path() / "data" / "notifications.json");
        return json::parse(in, nullptr, false);
    };
    const json launches[] = {
        json::array({Frames(5), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                     Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"),
                     Drag(kFirstNeedle, kSecondNeedle), Quit()}),
        json::array({TapPanel(0), Quit()}),
    };
    int firstFreeId = 0;
    for (const json& actions : launches) {
        auto run = e2e::RunGame(dir_.Path(), actions, {"--server", "http://127.0.0.1:9/"});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(e2e::ItemOnPanel(e2e::ReadSave(dir_.Path()), kSecondNeedle)["ItemId"].get<int>(),
                  2);
        const json reminders = readReminders();
        ASSERT_FALSE(reminders.is_discarded()) << run.log;
        ASSERT_FALSE(reminders["scheduled"].empty()) << reminders.dump(2);
        for (const json& reminder : reminders["scheduled"]) {
            EXPECT_EQ(reminder["channel"], "default_channel");
            // This quit's own reminders: ids the earlier quit had not handed out.
            EXPECT_GE(reminder["id"].get<int>(), firstFreeId) << reminders.dump(2);
        }
        firstFreeId = reminders["nextId"].get<int>();
    }
}
TEST_F(GameRunTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsAfresh) {
    std::filesystem::create_directories(dir_.Path() / "data" / "JsonFiles");
    std::ofstream(dir_.Path() / "data" / "JsonFiles" / "playerData") << "{\"playerCurrentCoins\": ";
    auto run = e2e::RunGame(
        dir_.Path(),
        json::array({Frames(5), Tap("AcceptTermsButton"), Tap("OnboardingStartButton"),
                     Tap("OnboardingConfirmButton"), Tap("OnboardingDoneButton"), Wait(4), Quit()}),
        {"--server", "http://127.0.0.1:9/"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    bool keptAside = false;
    for (auto& entry : std::filesystem::directory_iterator(dir_.Path() / "data" / "JsonFiles"))
        keptAside |= entry.path().filename().string().rfind("playerData.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
    json save = e2e::ReadSave(dir_.Path());
    ASSERT_FALSE(save.is_discarded());
    EXPECT_EQ(save["playerMergeItems"].size(), 63u);
}

TEST_F(GameRunTest, AScriptThatNamesAMissingObjectFails) {
    auto run = e2e::RunGame(dir_.Path(), json::array({Tap("NoSuchButton")}),
                            {"--server", "http://127.0.0.1:9/"}, 60, 1.0);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.Logged("no active object \"NoSuchButton\""));
}

TEST_F(GameRunTest, AWrongScriptEndsWithExitTwoAndALineNamingTheActionAndMember) {
    const std::pair<json, std::string> scripts[] = {
        {json::array({{{"do", "tap"}, {"object", 12}}}),
         "action 0 (\"tap\"): member \"object\" must be a text"},
        {json::array({{{"do", "screenshot"}, {"name", 3}}}),
         "action 0 (\"screenshot\"): member \"name\" must be a text"},
        {json::array({Tap("AcceptTermsButton"), {{"do", "frames"}, {"count", "many"}}}),
         "action 1 (\"frames\"): member \"count\" must be a number"},
    };
    for (const auto& [actions, line] : scripts) {
        auto run = e2e::RunGame(dir_.Path(), actions, {"--server", "http://127.0.0.1:9/"}, 60);
        EXPECT_EQ(run.exitCode, 2) << run.log;
        EXPECT_TRUE(run.Logged(line)) << run.log;
    }
    // A findSeconds past its bound is refused the same way.
    auto run = e2e::RunGame(dir_.Path(), json::array({Tap("AcceptTermsButton")}),
                            {"--server", "http://127.0.0.1:9/"}, 60, 1e300);
    EXPECT_EQ(run.exitCode, 2) << run.log;
    EXPECT_TRUE(run.Logged("member \"findSeconds\" must be between 0 and 3600")) << run.log;
}

}  // namespace
