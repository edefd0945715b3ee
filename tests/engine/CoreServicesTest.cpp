#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(RandomTest, IntegerRangeExcludesUpperBoundAndFloatRangeAcceptsReversedEnds) {
    engine::SeededRandom random(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = random.Range(5.0f, 2.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 5.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(random.Range(7, 7), 7);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    engine::SeededRandom a(9), b(9);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(WallClockTest, LocalMidnightFollowsTheInjectedZone) {
    // 2026-03-10 01:30 UTC; two hours east it is already 03:30 on the 10th, ten hours west it is
    // still the 9th.
    engine::ManualClock clock(1773106200.0, 2 * 3600);
    EXPECT_EQ(clock.LocalMidnight(), 1773100800 - 2 * 3600);
    clock.SetUtcOffset(-10 * 3600);
    EXPECT_EQ(clock.LocalMidnight(), 1773014400 + 10 * 3600);
    EXPECT_EQ(clock.UnixSeconds(), 1773106200);
}

TEST(FilesTest, AtomicWriteReplacesTargetAndKeepsPreviousCopy) {
    auto dir =
        std::filesystem::temp_directory_path() / ("wagtide-files-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto target = dir / "sub" / "playerData";
    auto backup = dir / "sub" / "playerData.bak";
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "first", backup));
    EXPECT_FALSE(std::filesystem::exists(backup));
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "second", backup));
    EXPECT_EQ(engine::Files::ReadText(target).value(), "second");
    EXPECT_EQ(engine::Files::ReadText(backup).value(), "first");
    int leftovers = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "sub"))
        leftovers += e.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(leftovers, 0);
    std::filesystem::remove_all(dir);
}

TEST(FilesTest, WithoutSyncingAWriteGoesStraightIntoTheFileAndSyncingComesBack) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wagtide-files-unsynced-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto target = dir / "playerData";
    auto backup = dir / "playerData.bak";
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "first", backup));
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);

    engine::Files::SetSyncing(false);
    EXPECT_FALSE(engine::Files::Syncing());
    // Longer, then shorter than what the file holds: no bytes of the longer text stay behind.
    const bool longer = engine::Files::WriteTextAtomically(target, "a longer second text", backup);
    const std::string afterLonger = engine::Files::ReadText(target).value_or("");
    const bool written = engine::Files::WriteTextAtomically(target, "second", backup);
    engine::Files::SetSyncing(true);
    ASSERT_TRUE(longer);
    EXPECT_EQ(afterLonger, "a longer second text");
    ASSERT_TRUE(written);
    EXPECT_EQ(engine::Files::ReadText(target).value(), "second");
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a renamed temporary";
    EXPECT_FALSE(std::filesystem::exists(backup)) << "no backup either";

    // Synced again: the crash-safe write with its backup.
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "third", backup));
    EXPECT_EQ(engine::Files::ReadText(backup).value(), "second");
    std::filesystem::remove_all(dir);
}

TEST(FilesTest, ALaterWriteClearsTemporariesThatACrashLeftBehind) {
    auto dir =
        std::filesystem::temp_directory_path() / ("wagtide-leftover-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // What a write killed before its rename leaves: a hidden temporary beside the target.
    ASSERT_TRUE(engine::Files::WriteTextAtomically(dir / ".playerData.tmp-Ab12Cd", "half"));
    ASSERT_TRUE(engine::Files::WriteTextAtomically(dir / "other", "keep"));
    ASSERT_TRUE(engine::Files::WriteTextAtomically(dir / "playerData", "whole"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".playerData.tmp-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(dir / "other"));
    EXPECT_EQ(engine::Files::ReadText(dir / "playerData").value(), "whole");
    std::filesystem::remove_all(dir);
}

TEST(FilesTest, ACrashSafeWriteMakesItsFolderKeepsTheLastCopyAndSurvivesAStaleBackupLink) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wagtide-files-backup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto target = dir / "JsonFiles" / "playerData";
    const auto backup = dir / "JsonFiles" / "playerData.bak";
    const mode_t mask = ::umask(022);
    // The folder is made; no earlier file, so no backup.
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "first", backup));
    EXPECT_FALSE(std::filesystem::exists(backup));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u) << "readable by all, as before";
    // A crash between the link and its rename leaves the link's name taken.
    engine::Files::WriteTextAtomically(dir / "JsonFiles" / "playerData.bak.tmp", "stale");
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "second", backup));
    EXPECT_EQ(engine::Files::ReadText(backup).value(), "first");
    ASSERT_TRUE(engine::Files::WriteTextAtomically(target, "third", backup));
    EXPECT_EQ(engine::Files::ReadText(backup).value(), "second");
    EXPECT_EQ(engine::Files::ReadText(target).value(), "third");
    EXPECT_FALSE(std::filesystem::exists(dir / "JsonFiles" / "playerData.bak.tmp"));
    ::umask(mask);
    std::filesystem::remove_all(dir);
}

TEST(FilesTest, FailedWriteLogsAndKeepsTheOldFile) {
    engine::LogCapture log;
    // A folder that cannot be created: its parent is a regular file.
    auto file =
        std::filesystem::temp_directory_path() / ("wagtide-notadir-" + std::to_string(::getpid()));
    ASSERT_TRUE(engine::Files::WriteTextAtomically(file, "x"));
    EXPECT_FALSE(engine::Files::WriteTextAtomically(file / "inner" / "save", "y"));
    EXPECT_TRUE(log.ContainsError("cannot create folder"));
    EXPECT_EQ(engine::Files::ReadText(file).value(), "x");
    std::filesystem::remove(file);
}

}  // namespace
