// A whole run of the game binary through the settings screen: a volume changes, the language
// switches to German, feedback is sent and the pause uploads the statistics, all against a real
// content server on loopback.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "e2e/GameProcess.h"
#include "e2e/ScriptActions.h"
#include "server/UploadArchive.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

TEST(SettingsRunTest, APlayerChangesTheMusicSwitchesToGermanAndSendsFeedback) {
    testsupport::TempDir dir("wagtide-e2e-settings");
    const auto db = dir / "uploads.sqlite3";
    testsupport::ServerProcess server(
        dir.Path(), {"--http", "--content", std::string(WAGTIDE_SOURCE_DIR) + "/content/JsonFiles",
                     "--db", db.string()});
    const json actions = json::array({Tap("AcceptTermsButton"),
                                      Tap("OnboardingStartButton"),
                                      Tap("OnboardingConfirmButton"),
                                      Tap("OnboardingDoneButton"),
                                      Wait(4),
                                      Tap("SettingsButton"),
                                      Wait(1),
                                      Tap("MusicSlider"),
                                      Tap("LanguageDropdown"),
                                      Tap("Option 1"),
                                      Wait(1),
                                      Tap("FeedbackInput"),
                                      {{"do", "type"}, {"text", "Ich mag den \"Welpen\" \\o/"}},
                                      Tap("FeedbackSendButton"),
                                      Wait(2),
                                      {{"do", "pause"}},
                                      Wait(2),
                                      {{"do", "quit"}}});
    e2e::GameRun run = e2e::RunGame(dir.Path(), actions, {"--server", server.BaseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.log;

    const json save = e2e::ReadSave(dir.Path());
    ASSERT_TRUE(save.is_object()) << run.log;
    EXPECT_EQ(save["languageSelected"], "Deutsch");
    const float music = save["backGroundAudioVolume"].get<float>();
    EXPECT_GT(std::fabs(music - 0.4f), 0.02f) << "the tap moved the music slider";
    EXPECT_EQ(save["sfxAudioVolume"].get<float>(), 0.4f);
    const std::string id = save["userRecovery"].get<std::string>();

    std::string error;
    auto archive = wagtide::server::UploadArchive::Open(db, error);
    ASSERT_TRUE(archive) << error;
    std::vector<wagtide::server::Upload> uploads;
    archive->ForEachSince(0, 0, [&](const wagtide::server::Upload& u) { uploads.push_back(u); });
    ASSERT_EQ(uploads.size(), 2u) << run.log;
    // The feedback and the pause's statistics may be in flight together: either may come first.
    if (uploads[0].deviceId != "feedback: " + id) std::swap(uploads[0], uploads[1]);
    EXPECT_EQ(uploads[0].deviceId, "feedback: " + id);
    EXPECT_EQ(uploads[0].event, R"("{Ich mag den \"Welpen\" \\o/}")");
    EXPECT_EQ(uploads[1].deviceId, id + " _Desktop_ ");
    EXPECT_NE(uploads[1].event.find("\"languageSelected\":\"Deutsch\""), std::string::npos);
    // Both uploads are on the server: the game lets what is in flight arrive as it exits. Whether
    // the answer came back while frames still ran (its "Form upload complete!" line) depends on
    // real time against the script's fast game time, so the services' own tests check that line.
}

}  // namespace
