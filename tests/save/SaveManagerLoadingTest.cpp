#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "game/catalogue/GameData.h"
#include "game/save/PlayerDataJson.h"

namespace {

using namespace wagtide;
namespace fs = std::filesystem;
using savetest::FixturePath;

constexpr std::int64_t kNow = 1767225600;  // the fixture clock's start

class SaveManagerLoadingTest : public ::testing::Test {
  protected:
    savetest::SaveFixture f;
    engine::LogCapture log;

    // Dereferences the fixture's pointer on each call, so a test that calls f.Restart() goes on
    // with whatever manager the fixture holds afterwards.
    JsonPlayerDataManager& M() { return *f.manager; }
    void WriteSave(const std::string& text) { f.folders.WriteFile(f.folders.SaveFile(), text); }
    // Fills in a whole record and varies the coins alone, so the coin count tells a test which of
    // several saves was loaded.
    std::string GoodSave(int coins) {
        JsonPlayerData r = savetest::FullRecord();
        r.PlayerCurrentCoins = coins;
        return PlayerDataToJson(r);
    }
};

TEST_F(SaveManagerLoadingTest, NewInstallBuildsTheNewRecordInMemoryOnly) {
    M().LoadJsonFiles();
    const JsonPlayerData& r = M().GetJsonPlayerData();
    EXPECT_FALSE(r.TermsAndPrivacyPolicyAccepted);
    EXPECT_TRUE(r.FirstLaunch);
    EXPECT_FALSE(r.TutorialCompleted);
    EXPECT_EQ(r.TutorialStepsCompleted, std::vector<bool>(20, false));
    EXPECT_EQ(r.LanguageSelected, "de");
    EXPECT_EQ(r.LastLogin, static_cast<double>(kNow));
    EXPECT_EQ(r.LastEnergyCheck, kNow);
    EXPECT_EQ(r.SessionStartTime, 0);
    EXPECT_EQ(r.PlayerCurrentEnergy, 100);
    EXPECT_EQ(r.PlayerCurrentLevel, 0);
    EXPECT_EQ(r.PlayerCurrentCoins, 0);
    EXPECT_EQ(r.MainAudioVolume, 1.0f);
    EXPECT_EQ(r.BackGroundAudioVolume, 0.4f);
    EXPECT_EQ(r.SfxAudioVolume, 0.4f);
    // The id differs between installs, so its form is checked instead of a value: a number from 0
    // to 1999999. Converting it back to text also rules out padding and trailing characters;
    // "0042" would parse as 42 and come back as "42".
    ASSERT_TRUE(r.UserRecovery.has_value());
    const long id = std::stol(*r.UserRecovery);
    EXPECT_GE(id, 0);
    EXPECT_LT(id, 2000000);
    EXPECT_EQ(*r.UserRecovery, std::to_string(id));
    // A new record holds these lists as present, even where they are empty. An absent list is a
    // different state, which records read from older saves can have.
    for (bool present :
         {r.InAppPurchases.has_value(), r.DailySessions.has_value(),
          r.playerLevelUpRewardClaimed.has_value(), r.PlayerInventorySlots.has_value(),
          r.PlayerPuppies.has_value(), r.PlayerReadyToSpawnMergeItemList.has_value(),
          r.PlayerMergeItems.has_value(), r.PlayerMergeItemsIdObtained.has_value(),
          r.DailyShopOffers.has_value(), r.PlayerMapAreas.has_value(),
          r.PlayerBuildings.has_value()})
        EXPECT_TRUE(present);
    EXPECT_TRUE(r.PlayerMergeItems->empty());
    // Loading without a GameData leaves the new record unsaved; the file appears with the first
    // operation that writes.
    EXPECT_FALSE(fs::exists(f.folders.SaveFile()));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerLoadingTest, RecordIsLoadedOnFirstUseAndKeepsItsAddressAcrossReloads) {
    WriteSave(GoodSave(10));
    EXPECT_FALSE(M().HasJsonPlayerData());
    // Asking for the record loads it when that has not happened yet. The pointer is kept to show
    // that a later load refills the same object: coins seen through it go from 10 to 20. GameData
    // holds such a pointer too, so a reload that moved the record would leave it dangling.
    JsonPlayerData* first = &M().GetJsonPlayerData();
    EXPECT_EQ(first->PlayerCurrentCoins, 10);
    WriteSave(GoodSave(20));
    M().LoadJsonFiles();
    EXPECT_EQ(&M().GetJsonPlayerData(), first);
    EXPECT_EQ(first->PlayerCurrentCoins, 20);
}

TEST_F(SaveManagerLoadingTest, SavedRecordReadsBackAfterRestart) {
    M().LoadJsonFiles();
    M().IncreasePlayerCurrentCoins(75);
    M().AddPlayerPuppy(2, "Bo", PuppyType::Player);
    ASSERT_TRUE(M().SaveJsonPlayerData());
    // Copied by value, because a reference would follow the manager's own record and could not
    // stand for the state before the restart.
    const JsonPlayerData before = M().GetJsonPlayerData();
    f.Restart();
    M().LoadJsonFiles();
    EXPECT_EQ(M().GetJsonPlayerData(), before);
}

TEST_F(SaveManagerLoadingTest, OldSaveGetsTheListsLaterVersionsAdded) {
    WriteSave(engine::Files::ReadText(FixturePath("old_save_without_new_lists.json")).value());
    M().LoadJsonFiles();
    const JsonPlayerData& r = M().GetJsonPlayerData();
    EXPECT_EQ(r.PlayerCurrentCoins, 250);
    // An optional equals a plain vector only when it holds a value, so these comparisons fail for
    // an absent list as well as for one with entries.
    EXPECT_EQ(r.PlayerBuildings, std::vector<PlayerBuilding>{});
    EXPECT_EQ(r.playerLevelUpRewardClaimed, std::vector<bool>{});
    EXPECT_EQ(r.PlayerMapAreas, std::vector<PlayerMapArea>{});
    EXPECT_EQ(r.TutorialStepsCompleted, std::vector<bool>(20, false));
    // Only those four: other missing lists stay absent.
    EXPECT_FALSE(r.DailyShopOffers.has_value());
    EXPECT_FALSE(r.PlayerInventorySlots.has_value());
    EXPECT_FALSE(r.DailySessions.has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerLoadingTest, BuiltInSaveTextIsUsedAndCopiedWhenThereIsNoDeviceSave) {
    f.folders.WriteFile(f.folders.Resources() / "JsonFiles" / "playerData.json", GoodSave(33));
    // No explicit load comes first: this call finds no device save, reads the built-in text and
    // leaves a copy where the device save belongs.
    EXPECT_EQ(M().GetJsonPlayerData().PlayerCurrentCoins, 33);
    EXPECT_TRUE(fs::exists(f.folders.SaveFile()));
}

// What happens to a save that cannot be read, with or without a last good copy.
TEST_F(SaveManagerLoadingTest, UnreadableSaveIsKeptAsideAndTheLastGoodCopyLoaded) {
    struct Case {
        const char* name;
        std::optional<std::string> save;  // none: the save file is gone
        std::optional<std::string> backup;
        int expectCoins;  // -1: a new record
        std::vector<std::string> expectFiles;
        const char* expectLog;
    };
    const std::string aside = "playerData.corrupt-" + std::to_string(kNow);
    const Case cases[] = {
        {"garbage, good copy",
         "{\"playerCurrentCoins\": 12, \"trunc",
         GoodSave(9),
         9,
         {"playerData.bak", aside},
         "loaded the last good copy playerData.bak"},
        {"does not fit, good copy",
         R"({"playerMergeItems": {"PanelId": 1}})",
         GoodSave(8),
         8,
         {"playerData.bak", aside},
         "playerMergeItems"},
        {"garbage, no copy", "\x01\x02 binary", std::nullopt, -1, {aside}, "starting a new record"},
        {"white space, good copy",
         " \n\t ",
         GoodSave(7),
         7,
         {"playerData.bak"},
         "is empty; loaded the last good copy"},
        {"white space, no copy", "   ", std::nullopt, -1, {}, "is empty; starting a new record"},
        {"deeply nested, good copy",
         "{\"ignored\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         GoodSave(6),
         6,
         {"playerData.bak", aside},
         "nested deeper than 64 levels"},
        {"garbage, broken copy",
         "nope",
         std::string("{\"cut"),
         -1,
         {"playerData.bak.corrupt-" + std::to_string(kNow), aside},
         "the last good copy cannot be read either"},
        {"save gone, good copy",
         std::nullopt,
         GoodSave(10),
         10,
         {"playerData.bak"},
         "save playerData is missing or cannot be opened; loaded the last good copy"},
        {"save gone, broken copy",
         std::nullopt,
         std::string("{\"cut"),
         -1,
         {"playerData.bak.corrupt-" + std::to_string(kNow)},
         "the last good copy cannot be read either"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savetest::SaveFixture fx;
        engine::LogCapture lines;
        if (c.save) fx.folders.WriteFile(fx.folders.SaveFile(), *c.save);
        if (c.backup) fx.folders.WriteFile(fx.folders.BackupFile(), *c.backup);

        fx.manager->LoadJsonFiles();
        const JsonPlayerData& r = fx.manager->GetJsonPlayerData();
        if (c.expectCoins >= 0) {
            EXPECT_EQ(r.PlayerCurrentCoins, c.expectCoins);
        } else {
            EXPECT_TRUE(r.FirstLaunch);
            EXPECT_EQ(r.PlayerCurrentEnergy, 100);
        }
        EXPECT_EQ(fx.folders.DeviceFileNames(), c.expectFiles);
        EXPECT_TRUE(lines.ContainsError(c.expectLog));
        EXPECT_EQ(lines.Lines().size(), 1u) << "one line says what happened";

        // The unreadable text is kept byte for byte, and later writes never touch it.
        ASSERT_TRUE(fx.manager->SaveJsonPlayerData());
        ASSERT_TRUE(fx.manager->SaveJsonPlayerData());
        if (std::find(c.expectFiles.begin(), c.expectFiles.end(), aside) != c.expectFiles.end()) {
            EXPECT_EQ(fx.folders.ReadFile(fx.folders.JsonFiles() / aside), *c.save);
        }
        EXPECT_EQ(fx.ReadSaveFile(), r);
    }
}

TEST_F(SaveManagerLoadingTest, SecondCorruptionInTheSameSecondGetsItsOwnName) {
    const std::string aside = "playerData.corrupt-" + std::to_string(kNow);
    // Takes the name that this second's corruption would get. The new text must then go to the
    // same name with "-2" added, instead of replacing the older evidence.
    f.folders.WriteFile(f.folders.JsonFiles() / aside, "older");
    WriteSave("broken");
    M().LoadJsonFiles();
    EXPECT_EQ(f.folders.ReadFile(f.folders.JsonFiles() / aside), "older");
    EXPECT_EQ(f.folders.ReadFile(f.folders.JsonFiles() / (aside + "-2")), "broken");
}

// Writes fail once the file grows past a limit, as on a full disk.
class FileSizeLimit {
  public:
    // Exceeding the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored the write fails with an error instead. It is ignored before the limit drops. Just
    // the soft limit is lowered, so the destructor may raise it again without privileges. Both
    // settings hold for the whole process, so keep the object's scope short.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns, so no write can hit the small limit
        // while the signal would end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit old_{};
    sighandler_t previousHandler_;
};

TEST_F(SaveManagerLoadingTest, FullDiskIsLoggedTheLastGoodFileStaysAndPlayGoesOn) {
    M().LoadJsonFiles();
    M().IncreasePlayerCurrentCoins(5);
    ASSERT_TRUE(M().SaveJsonPlayerData());
    const std::string good = f.folders.ReadFile(f.folders.SaveFile()).value();
    {
        // A whole record takes more than 64 bytes, so the write breaks off part way and not at
        // opening the file.
        FileSizeLimit full(64);
        M().IncreasePlayerCurrentCoins(1);
        EXPECT_FALSE(M().SaveJsonPlayerData());
        M().SetMusicVolume(0.2f);  // an operation that writes goes on as well
    }
    EXPECT_TRUE(log.ContainsError("cannot write"));
    EXPECT_EQ(f.folders.ReadFile(f.folders.SaveFile()), good);
    // The failed writes must not leave a partly written file under another name.
    EXPECT_EQ(f.folders.DeviceFileNames(), std::vector<std::string>{"playerData"});
    // Memory keeps what the disk refused: 5 coins from the good save plus 1 added under the limit.
    EXPECT_EQ(M().GetJsonPlayerData().PlayerCurrentCoins, 6);
    EXPECT_EQ(M().GetJsonPlayerData().BackGroundAudioVolume, 0.2f);
    // Once there is room again the next write stores everything.
    ASSERT_TRUE(M().SaveJsonPlayerData());
    EXPECT_EQ(f.ReadSaveFile().PlayerCurrentCoins, 6);
}

TEST_F(SaveManagerLoadingTest, WritingWithoutALoadedRecordWritesNothing) {
    WriteSave(GoodSave(4));
    // Saving does not load by itself. It refuses, so that a manager without a record cannot
    // replace the player's 4 coins with empty data.
    EXPECT_FALSE(M().SaveJsonPlayerData());
    EXPECT_EQ(f.folders.ReadFile(f.folders.SaveFile()), GoodSave(4));
    EXPECT_TRUE(log.ContainsError("not written"));
}

TEST_F(SaveManagerLoadingTest, GameClockIsWholeUnixSecondsInAnyTimeZone) {
    // The fraction .75 is dropped, not rounded up. Offsets of +5:30 (19800 seconds) and -8 hours
    // (-28800 seconds) must leave the result unchanged.
    f.clock.SetUnixTime(1767225600.75);
    f.clock.SetUtcOffset(5 * 3600 + 1800);
    EXPECT_EQ(M().GetCurrentTime(), 1767225600);
    f.clock.SetUtcOffset(-8 * 3600);
    EXPECT_EQ(M().GetCurrentTime(), 1767225600);
}

// Adds built-in content to the player save fixture. Built-in files end in .json, while the device
// copies of the same lists have no extension.
class SaveManagerContentTest : public SaveManagerLoadingTest {
  protected:
    void SetUp() override {
        for (const char* name : {"list_merge_settings", "list_merge_tree", "list_merge_items",
                                 "list_puppies", "list_store", "list_map"}) {
            const std::string file = std::string(name) + ".json";
            f.folders.WriteFile(f.folders.Resources() / "JsonFiles" / file,
                                engine::Files::ReadText(FixturePath("content/" + file)).value());
        }
    }
};

TEST_F(SaveManagerContentTest, LoadsTheSixFilesTheRecordAndWritesTheSave) {
    // A device copy wins over the built-in one; its own jsonID shows which was read. The five
    // lists without a device copy are read from the built-in files and copied to the device, as
    // the listing below shows.
    f.folders.WriteFile(f.folders.JsonFiles() / "list_store", R"({"jsonID":"downloaded store"})");
    GameData data;
    M().LoadJsonFiles(data);
    EXPECT_EQ(data.mergeSettings.JsonId, "built-in list_merge_settings");
    EXPECT_EQ(data.mergeTree.JsonId, "built-in list_merge_tree");
    EXPECT_EQ(data.mergeItems.JsonId, "built-in list_merge_items");
    EXPECT_EQ(data.puppies.JsonId, "built-in list_puppies");
    EXPECT_EQ(data.storeSettings.JsonId, "downloaded store");
    EXPECT_EQ(data.map.JsonId, "built-in list_map");
    EXPECT_EQ(data.jsonPlayerData, &M().GetJsonPlayerData());
    EXPECT_EQ(f.ReadSaveFile(), M().GetJsonPlayerData());
    EXPECT_EQ(
        f.folders.DeviceFileNames(),
        (std::vector<std::string>{"list_map", "list_merge_items", "list_merge_settings",
                                  "list_merge_tree", "list_puppies", "list_store", "playerData"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerContentTest, ALoadAfterTheFirstSeesEveryChangedFile) {
    GameData first;
    M().LoadJsonFiles(first);
    f.folders.WriteFile(f.folders.JsonFiles() / "list_store", R"({"jsonID":"downloaded store"})");
    f.Restart();
    GameData second;
    M().LoadJsonFiles(second);
    EXPECT_EQ(second.storeSettings.JsonId, "downloaded store");
    EXPECT_EQ(second.mergeItems.JsonId, first.mergeItems.JsonId);
    EXPECT_EQ(second.mergeItems.MergeItemsData.size(), first.mergeItems.MergeItemsData.size());
    f.folders.WriteFile(f.folders.JsonFiles() / "list_store", R"({"jsonID":"another store"})");
    GameData third;
    M().LoadJsonFiles(third);
    EXPECT_EQ(third.storeSettings.JsonId, "another store");
    EXPECT_EQ(third.map.JsonId, first.map.JsonId);
}

TEST_F(SaveManagerContentTest, BrokenDeviceCopyFallsBackToTheBuiltInCopyAndStays) {
    // Valid JSON, but with a number where the id has to be text. Unlike an unreadable save, a bad
    // content copy keeps its name and bytes, and the built-in file is used for this load.
    f.folders.WriteFile(f.folders.JsonFiles() / "list_map", R"({"jsonID": 5})");
    GameData data;
    M().LoadJsonFiles(data);
    EXPECT_EQ(data.map.JsonId, "built-in list_map");
    EXPECT_TRUE(log.ContainsError("content file list_map cannot be read"));
    EXPECT_TRUE(log.ContainsError("using the built-in copy"));
    EXPECT_EQ(f.folders.ReadFile(f.folders.JsonFiles() / "list_map"), R"({"jsonID": 5})");
}

// Each crash-safe write renames a new file over the save, so the file's inode tells whether it
// was written.
ino_t InodeOf(const fs::path& path) {
    struct stat info {};
    // Zero stands for a file that cannot be found, so callers have to rule it out before they
    // compare two results.
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(SaveManagerContentTest, ASaveOnFileThatNeedsNoChangeIsNotWrittenAgain) {
    GameData first;
    M().LoadJsonFiles(first);  // a new record: written
    const ino_t written = InodeOf(f.folders.SaveFile());
    // Without this check two absent files would both give 0 and pass as "not written again".
    ASSERT_NE(written, 0u);
    f.Restart();
    GameData second;
    M().LoadJsonFiles(second);
    EXPECT_EQ(InodeOf(f.folders.SaveFile()), written) << "the file already holds the record";
    M().IncreasePlayerCurrentCoins(5);
    ASSERT_TRUE(M().SaveJsonPlayerData());
    f.Restart();
    const ino_t changed = InodeOf(f.folders.SaveFile());
    EXPECT_NE(changed, written);
    GameData third;
    M().LoadJsonFiles(third);
    EXPECT_EQ(InodeOf(f.folders.SaveFile()), changed);
    EXPECT_EQ(M().GetJsonPlayerData().PlayerCurrentCoins, 5);
}

TEST_F(SaveManagerContentTest, AHandedRecordGoesToTheNextLoadWithoutAWriteUnlessTheFileChanged) {
    GameData first;
    M().LoadJsonFiles(first);
    const ino_t written = InodeOf(f.folders.SaveFile());
    M().IncreasePlayerCurrentCoins(5);
    M().HandToNextLoad();
    f.Restart();
    GameData second;
    M().LoadJsonFiles(second);
    EXPECT_EQ(M().GetJsonPlayerData().PlayerCurrentCoins, 5) << "the handed record, unsaved";
    EXPECT_EQ(second.jsonPlayerData, &M().GetJsonPlayerData());
    EXPECT_EQ(InodeOf(f.folders.SaveFile()), written) << "the switch writes nothing";
    EXPECT_EQ(f.ReadSaveFile().PlayerCurrentCoins, 0);
    ASSERT_TRUE(M().SaveJsonPlayerData());
    EXPECT_EQ(f.ReadSaveFile().PlayerCurrentCoins, 5) << "the next save writes the change";

    // Handed once only: a later load reads the file.
    f.Restart();
    M().LoadJsonFiles();
    EXPECT_EQ(M().GetJsonPlayerData().PlayerCurrentCoins, 5);

    // A file written after the hand-over (here by another program) is the truth.
    M().IncreasePlayerCurrentCoins(1);
    M().HandToNextLoad();
    std::string text = f.folders.ReadFile(f.folders.SaveFile()).value();
    const std::string coins = "\"playerCurrentCoins\":5,";
    ASSERT_NE(text.find(coins), std::string::npos);
    text.replace(text.find(coins), coins.size(), "\"playerCurrentCoins\":105,");
    f.folders.WriteFile(f.folders.SaveFile(), text);
    f.Restart();
    M().LoadJsonFiles();
    EXPECT_EQ(M().GetJsonPlayerData().PlayerCurrentCoins, 105);
}

TEST_F(SaveManagerContentTest, HostileDeviceCopiesFallBackToTheBuiltInCopyOnEveryStart) {
    std::string manyMembers = "{";
    for (int i = 0; i < 100000; ++i)
        manyMembers += (i ? ",\"e" : "\"e") + std::to_string(i) + "\":0";
    manyMembers += "}";
    const std::pair<std::string, std::string> copies[] = {
        {"deep nesting", "{\"jsonID\": \"x\", \"ignored\": " + std::string(50000, '[') +
                             std::string(50000, ']') + "}"},
        {"many members", "{\"jsonID\": \"x\", \"ignored\": " + manyMembers + "}"},
    };
    for (const auto& [what, text] : copies) {
        SCOPED_TRACE(what);
        f.folders.WriteFile(f.folders.JsonFiles() / "list_merge_items", text);
        for (int start = 0; start < 2; ++start) {
            engine::LogCapture lines;
            GameData data;
            M().LoadJsonFiles(data);
            EXPECT_EQ(data.mergeItems.JsonId, "built-in list_merge_items");
            EXPECT_TRUE(lines.ContainsError("content file list_merge_items cannot be read"));
            EXPECT_TRUE(lines.ContainsError("using the built-in copy"));
        }
    }
}

TEST_F(SaveManagerContentTest, MissingContentFileLeavesItsFieldEmptyAndIsLogged) {
    fs::remove(f.folders.Resources() / "JsonFiles" / "list_puppies.json");
    GameData data;
    M().LoadJsonFiles(data);
    // The list without a file keeps an empty id, and the load still fills the others.
    EXPECT_EQ(data.puppies.JsonId, "");
    EXPECT_EQ(data.map.JsonId, "built-in list_map");
    EXPECT_TRUE(log.ContainsError("content file list_puppies cannot be read"));
}

}  // namespace
