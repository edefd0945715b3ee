#include <gtest/gtest.h>

#include <thread>

#include <filesystem>
#include <functional>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"

// The flag, setting, currency and level operations, and which operations write the file.

namespace {

using namespace wagtide;
namespace fs = std::filesystem;
using Manager = JsonPlayerDataManager;

// A row holds its operation and its check as functions, because the operations differ in arguments
// and the fields in type. The check sees the record after the operation has run.
struct OperationCase {
    const char* name;
    std::function<void(Manager&)> act;
    std::function<void(const JsonPlayerData&)> check;
};

class SaveManagerOperationsTest : public ::testing::Test {
  protected:
    // Operations work on a loaded record, so the load happens before each test body. No save
    // exists at this point, which gives a new record: level 0, no coins and 100 energy.
    void SetUp() override { f.manager->LoadJsonFiles(); }
    savetest::SaveFixture f;
    engine::LogCapture log;
    Manager& M() { return *f.manager; }
    const JsonPlayerData& R() { return M().GetJsonPlayerData(); }
};

TEST_F(SaveManagerOperationsTest, FlagsSettingsAndCurrenciesChangeTheirOneField) {
    // Expected values build on the new record. Coins have no floor, so 0 - 5 gives -5, and energy
    // has no ceiling here, so 100 + 30 gives 130. The two "now" rows expect the start time plus
    // the 30 seconds the loop adds, while the moved energy check counts from the stored time:
    // start - 120, not start + 30 - 120.
    const OperationCase cases[] = {
        {"terms", [](Manager& m) { m.SetTermsAndPolicyAccepted(); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.TermsAndPrivacyPolicyAccepted); }},
        {"first launch", [](Manager& m) { m.SetFirstLaunchStatus(false); },
         [](const JsonPlayerData& r) { EXPECT_FALSE(r.FirstLaunch); }},
        {"tutorial", [](Manager& m) { m.SetTutorialCompleted(); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.TutorialCompleted); }},
        {"notifications", [](Manager& m) { m.SetNotificationAcceptState(true); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.NotificationRequestAccepted); }},
        {"energy notification", [](Manager& m) { m.SetEnergyNotificationShown(); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.NotificationRequestShown); }},
        {"language", [](Manager& m) { m.SetCurrentLanguage("fr"); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.LanguageSelected, "fr"); }},
        {"music", [](Manager& m) { m.SetMusicVolume(0.8f); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.BackGroundAudioVolume, 0.8f); }},
        {"effects", [](Manager& m) { m.SetSfxVolume(0.1f); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.SfxAudioVolume, 0.1f); }},
        {"recovery id", [](Manager& m) { m.SetRecoveryId("777"); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.UserRecovery, "777"); }},
        {"wheel", [](Manager& m) { m.SetWheelClaimed(true); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.WheelClaimed); }},
        {"initial wheel", [](Manager& m) { m.SetInitialWheelShown(); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.InitialWheelWaitCompleted); }},
        {"piggy bank", [](Manager& m) { m.SetPiggyBankClaimed(true); },
         [](const JsonPlayerData& r) { EXPECT_TRUE(r.DailyPiggyBankClaim); }},
        {"session start now", [](Manager& m) { m.SetSessionStartTime(); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.SessionStartTime, 1767225600 + 30); }},
        {"session start given", [](Manager& m) { m.SetSessionStartTime(99); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.SessionStartTime, 99); }},
        {"spawned",
         [](Manager& m) {
             // Two calls tell adding from overwriting: 3 + 4 must give 7, where a plain assignment
             // would leave 4.
             m.AddTotalSpawned(3);
             m.AddTotalSpawned(4);
         },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.TotalSpawned, 7); }},
        {"coins spend below zero", [](Manager& m) { m.IncreasePlayerCurrentCoins(-5); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.PlayerCurrentCoins, -5); }},
        {"gems", [](Manager& m) { m.IncreasePlayerCurrentGems(12); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.PlayerCurrentGems, 12); }},
        {"energy past the cap", [](Manager& m) { m.IncreasePlayerCurrentEnergy(30); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.PlayerCurrentEnergy, 130); }},
        {"energy set", [](Manager& m) { m.SetPlayerCurrentEnergy(4); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.PlayerCurrentEnergy, 4); }},
        {"experience", [](Manager& m) { m.AddPlayerXp(15); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.PlayerCurrentExperience, 15); }},
        {"energy check set", [](Manager& m) { m.SetLastEnergyCheck(50); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.LastEnergyCheck, 50); }},
        {"energy check now", [](Manager& m) { m.SetLastEnergyCheckToCurrentTime(); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.LastEnergyCheck, 1767225600 + 30); }},
        {"energy check moved", [](Manager& m) { m.UpdateEnergyCheck(-120); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.LastEnergyCheck, 1767225600 - 120); }},
        {"shop reset time", [](Manager& m) { m.SetLastShopReset(86400); },
         [](const JsonPlayerData& r) { EXPECT_EQ(r.LastShopReset, 86400); }},
        {"shop reset",
         [](Manager& m) {
             // Both counters are raised first; they would otherwise be zero already and the reset
             // would prove nothing.
             m.IncreaseEnergyAdUsedCount(2);
             m.IncreaseEnergyGemsPurchasedCount(3);
             m.ResetShop();
         },
         [](const JsonPlayerData& r) {
             EXPECT_EQ(r.TotalShopAdsEnergyClaim, 0);
             EXPECT_EQ(r.TotalShopGemsEnergyClaim, 0);
         }},
        {"energy claims",
         [](Manager& m) {
             m.IncreaseEnergyAdUsedCount(2);
             m.IncreaseEnergyGemsPurchasedCount(3);
         },
         [](const JsonPlayerData& r) {
             EXPECT_EQ(r.TotalShopAdsEnergyClaim, 2);
             EXPECT_EQ(r.TotalShopGemsEnergyClaim, 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        savetest::SaveFixture fx;
        fx.manager->LoadJsonFiles();
        // The clock moves after the load and before the operation, so a time taken now differs
        // from the times the new record got while loading.
        fx.clock.Advance(30);
        c.act(*fx.manager);
        c.check(fx.manager->GetJsonPlayerData());
    }
}

TEST_F(SaveManagerOperationsTest, OnlyTheNamedOperationsWriteTheFile) {
    auto withArea = [](Manager& m) { m.AddMapArea(); };
    struct WriteCase {
        const char* name;
        std::function<void(Manager&)> setUp;
        std::function<void(Manager&)> act;
        bool writes;
    } cases[] = {
        {"SetMusicVolume", {}, [](Manager& m) { m.SetMusicVolume(0.5f); }, true},
        {"SetSfxVolume", {}, [](Manager& m) { m.SetSfxVolume(0.5f); }, true},
        {"SetRecoveryId", {}, [](Manager& m) { m.SetRecoveryId("1"); }, true},
        {"SetMapAreaCompleted", withArea, [](Manager& m) { m.SetMapAreaCompleted(0, true); }, true},
        {"AddPlayerPuppy",
         {},
         [](Manager& m) { m.AddPlayerPuppy(1, "A", PuppyType::Player); },
         true},
        {"ResetShop", {}, [](Manager& m) { m.ResetShop(); }, true},
        {"SetTermsAndPolicyAccepted", {}, [](Manager& m) { m.SetTermsAndPolicyAccepted(); }, false},
        {"IncreasePlayerCurrentCoins",
         {},
         [](Manager& m) { m.IncreasePlayerCurrentCoins(1); },
         false},
        {"AddPlayerLevel", {}, [](Manager& m) { m.AddPlayerLevel(1, false); }, false},
        {"OpenMapAreaNode", withArea, [](Manager& m) { m.OpenMapAreaNode(0, 0); }, false},
        {"RestoreMapAreaNode", withArea, [](Manager& m) { m.RestoreMapAreaNode(0, 0); }, false},
        {"AddPlayerDataMergeItem",
         {},
         [](Manager& m) {
             m.AddPlayerDataMergeItem(1, 2, false, ItemLockStatus::Unlocked, 0, 0, 0, true);
         },
         false},
        {"SetCurrentLanguage", {}, [](Manager& m) { m.SetCurrentLanguage("en"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        savetest::SaveFixture fx;
        fx.manager->LoadJsonFiles();
        if (c.setUp) c.setUp(*fx.manager);
        ASSERT_FALSE(fs::exists(fx.folders.SaveFile()));
        c.act(*fx.manager);
        EXPECT_EQ(fs::exists(fx.folders.SaveFile()), c.writes);
        if (c.writes) {
            EXPECT_EQ(fx.ReadSaveFile(), fx.manager->GetJsonPlayerData());
        }
    }
}

TEST_F(SaveManagerOperationsTest, QuestAchievedWritesTheFileAlsoWhenNoQuestMatches) {
    for (QuestType type : {QuestType::Mind, QuestType::Map}) {
        savetest::SaveFixture fx;
        fx.manager->LoadJsonFiles();
        fx.manager->AddPlayerPuppy(1, "A", PuppyType::Player);
        // Adding the puppy has already written the save. Removing that file makes its return proof
        // that the quest call wrote it, for both quest types.
        fs::remove(fx.folders.SaveFile());
        fx.manager->SetPuppyQuestAchieved(0, type);
        EXPECT_TRUE(fs::exists(fx.folders.SaveFile()));
    }
}

// Simulated players hold their saves back until the session ends; the game never does.
TEST_F(SaveManagerOperationsTest, HeldSavesAreWrittenWhenAskedOrWhenTheManagerGoes) {
    EXPECT_FALSE(Manager::HoldingSaves()) << "off unless a simulated player turns it on";
    ASSERT_TRUE(M().SaveJsonPlayerData());
    Manager::SetHoldingSaves(true);
    M().IncreasePlayerCurrentCoins(5);
    EXPECT_TRUE(M().SaveJsonPlayerData());
    EXPECT_EQ(f.ReadSaveFile().PlayerCurrentCoins, 0) << "held back";
    // Another thread's saves are not held.
    std::thread([] { EXPECT_FALSE(Manager::HoldingSaves()); }).join();
    EXPECT_TRUE(M().WriteHeldSave());
    EXPECT_EQ(f.ReadSaveFile().PlayerCurrentCoins, 5);
    EXPECT_TRUE(M().WriteHeldSave()) << "nothing owed";

    M().IncreasePlayerCurrentCoins(2);
    M().SaveJsonPlayerData();
    Manager::SetHoldingSaves(false);
    f.manager.reset();
    EXPECT_EQ(f.ReadSaveFile().PlayerCurrentCoins, 7) << "written as the manager went";
}

TEST_F(SaveManagerOperationsTest, LevelUpRecordsTheLevelAndGrowsTheRewardFlags) {
    // Each call adds a false flag at the end. The second argument decides about the flag already
    // there: false turns it to true, true leaves it alone. So the list goes from {false} to {true,
    // false} and then, with true, to {true, false, false}. The first call finds an empty list and
    // has no earlier flag to change.
    M().AddPlayerLevel(1, false);
    EXPECT_EQ(R().PlayerCurrentLevel, 1);
    EXPECT_EQ(R().playerLevelUpRewardClaimed, std::vector<bool>{false});
    M().AddPlayerLevel(1, false);
    EXPECT_EQ(R().playerLevelUpRewardClaimed, (std::vector<bool>{true, false}));
    M().AddPlayerLevel(1, true);
    EXPECT_EQ(R().playerLevelUpRewardClaimed, (std::vector<bool>{true, false, false}));
    // One event per call, named after the level reached, not after the amount added.
    EXPECT_EQ(f.events, (std::vector<std::string>{"PlayerLevel1", "PlayerLevel2", "PlayerLevel3"}));
}

TEST_F(SaveManagerOperationsTest, LevelUpMakesTheFlagListOfAnOldRecord) {
    // A separate fixture is needed because the shared one has loaded its new record before the
    // test starts, and this case must load an older save.
    savetest::SaveFixture old;
    old.folders.WriteFile(old.folders.SaveFile(), R"({"playerCurrentLevel": 4})");
    old.manager->LoadJsonFiles();
    old.manager->AddPlayerLevel(2, false);
    // Adding 2 to level 4 gives 6, yet the new list holds a single flag and one event names level
    // 6: both follow the call, not the number of levels gained.
    EXPECT_EQ(old.manager->GetJsonPlayerData().PlayerCurrentLevel, 6);
    EXPECT_EQ(old.manager->GetJsonPlayerData().playerLevelUpRewardClaimed,
              std::vector<bool>{false});
    EXPECT_EQ(old.events, std::vector<std::string>{"PlayerLevel6"});
}

TEST_F(SaveManagerOperationsTest, TutorialStepRecordsItsPartAndSetsItsFlag) {
    // Steps count from 0 while event names count from 1, so steps 0 and 19, the two ends of the 20
    // flags, report Part1 and Part20.
    M().SetTutorialStepCompleted(0);
    M().SetTutorialStepCompleted(19);
    std::vector<bool> expected(20, false);
    expected[0] = expected[19] = true;
    EXPECT_EQ(R().TutorialStepsCompleted, expected);
    EXPECT_EQ(f.events, (std::vector<std::string>{"TutorialStepCompletedPart1",
                                                  "TutorialStepCompletedPart20"}));
    // Past the last step: a caller error, logged; the flags stay as they are.
    M().SetTutorialStepCompleted(20);
    // Index 20 is one past the end. The list must neither grow to hold it nor lose the two flags
    // already set.
    EXPECT_EQ(R().TutorialStepsCompleted, expected);
    EXPECT_TRUE(log.ContainsError("SetTutorialStepCompleted: index 20"));
}

}  // namespace
