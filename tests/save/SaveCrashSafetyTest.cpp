#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "game/save/PlayerDataJson.h"

namespace {

using namespace wagtide;

// A large record, so that a write takes long enough to be cut in the middle.
void FillBoard(JsonPlayerDataManager& m) {
    for (int panel = 0; panel < 63; ++panel)
        m.AddPlayerDataMergeItem(panel, panel % 40, false, ItemLockStatus::Unlocked, 1767225600, 3,
                                 0, true);
    for (int day = 0; day < 60; ++day) m.AddDailySession(1767225600 + 86400 * day, 300 + day);
}

// Runs in the child: continues from the save on file and writes a new save with one more coin,
// over and over, until it is killed. Reports once after its first complete write.
[[noreturn]] void WriteSavesForever(const savetest::TempFolders& folders, int readyFd) {
    engine::Log::SetEcho(false);
    engine::Files files(folders.Persistent(), folders.Resources());
    engine::ManualClock clock;
    engine::SeededRandom random(1);
    JsonPlayerDataManager manager(files, clock, random);
    manager.LoadJsonFiles();
    if (manager.GetJsonPlayerData().PlayerMergeItems->empty()) FillBoard(manager);
    bool reported = false;
    for (;;) {
        manager.IncreasePlayerCurrentCoins(1);
        if (!manager.SaveJsonPlayerData()) ::_exit(3);
        if (!reported) {
            char ready = 'r';
            if (::write(readyFd, &ready, 1) != 1) ::_exit(4);
            reported = true;
        }
    }
}

TEST(SaveCrashSafetyTest, SaveKilledAtRandomMomentsAlwaysReadsBackComplete) {
    constexpr int kKills = 200;
    savetest::TempFolders folders;
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int lastCoins = 0;
    int advanced = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            WriteSavesForever(folders, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the writer stopped before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

        // The save on file is a complete record: the one before the cut or the one after.
        const auto text = folders.ReadFile(folders.SaveFile());
        ASSERT_TRUE(text.has_value()) << "kill " << kill;
        const auto parsed = ParsePlayerData(*text);
        ASSERT_TRUE(parsed.Ok()) << "kill " << kill << ": " << parsed.Error().ToString();
        const JsonPlayerData& record = parsed.Value();
        ASSERT_EQ(record.PlayerMergeItems->size(), 63u);
        ASSERT_EQ(record.DailySessions->size(), 60u);
        ASSERT_GE(record.PlayerCurrentCoins, lastCoins) << "an older save came back";
        advanced += record.PlayerCurrentCoins > lastCoins;
        lastCoins = record.PlayerCurrentCoins;
        if (const auto backup = folders.ReadFile(folders.BackupFile())) {
            const auto parsedBackup = ParsePlayerData(*backup);
            ASSERT_TRUE(parsedBackup.Ok())
                << "kill " << kill << ": backup " << parsedBackup.Error().ToString();
        }
    }
    // The loader finds nothing to recover.
    engine::LogCapture log;
    engine::Files files(folders.Persistent(), folders.Resources());
    engine::ManualClock clock;
    engine::SeededRandom rnd(1);
    JsonPlayerDataManager manager(files, clock, rnd);
    manager.LoadJsonFiles();
    EXPECT_EQ(manager.GetJsonPlayerData().PlayerCurrentCoins, lastCoins);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GT(advanced, kKills / 2) << "the writers hardly wrote between kills";
}

}  // namespace
