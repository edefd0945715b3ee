#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "ProgressionWorld.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/catalogue/MergeSettings.h"
#include "game/progression/ExperienceRequirement.h"

namespace {

using namespace wagtide;
using progressiontest::ProgressionWorld;

// Requirements 10, 20, 30, 40 for levels 0 to 3; the reward is item 1, unlocked.
class ExperienceManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(terms / "languages.json")
            << R"({"languages": [{"code": "en", "name": "English"}]})";
        std::ofstream(terms / "en.json")
            << R"({"GENERAL/experience_panel_xp": "{remaining} more of {required} XP",
                   "GENERAL/experience_panel_reward": "Claim your reward!"})";
        ASSERT_TRUE(engine::Localizer().Load(terms.Path()));
        readyToSpawn.LoadReadyToSpawnQueue({.gameData = world.gameData,
                                            .jsonPlayerData = *world.record,
                                            .jsonPlayerDataManager = world.save});
    }

    void Load() {
        world.experience.levelUpRewardClaimed.Connect(
            [this](const PlayerDataMergeItem& reward, engine::Vec2 from) {
                readyToSpawn.AddFlyingReward(reward, from, flights,
                                             ExperienceManager::kRewardFlightSeconds);
            });
        world.LoadCurrencies();
    }

    ExperienceViewManager& View() { return world.topBar.experience; }
    bool PopUpShown() { return View().experiencePanelPopUp->ActiveSelf(); }
    bool ClaimShown() { return View().experiencePanelRewardClaimButton->ActiveSelf(); }
    // Returns a copy and treats a missing list as empty, so tests can ask for the size without
    // checking whether a reward was ever queued.
    std::vector<PlayerDataMergeItem> Queue() {
        return world.record->PlayerReadyToSpawnMergeItemList.value_or(
            std::vector<PlayerDataMergeItem>{});
    }

    testsupport::TempDir terms{"wagtide-terms"};
    ProgressionWorld world;
    ReadyToSpawnManager readyToSpawn;
    // The reward's flights, when a test gives them.
    MergeItemAnimationManager* flights = nullptr;
};

TEST_F(ExperienceManagerTest, ReachingTheRequirementOpensThePanelButNeverRaisesTheLevel) {
    Load();
    world.currency.IncreaseExperienceValue(4);
    EXPECT_FALSE(PopUpShown());
    EXPECT_EQ(world.device.vibrations, 0);

    // 4 + 6 = 10 is exactly the requirement of level 0, so reaching it is enough and it need not
    // be exceeded. The earlier gain stopped at 4 and left the pop-up closed and the device still.
    world.currency.IncreaseExperienceValue(6);
    EXPECT_EQ(world.device.vibrations, 1);
    EXPECT_TRUE(PopUpShown());
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(View().experiencePanelDetailsText->Text(), "Claim your reward!");
    EXPECT_EQ(View().experiencePanelValueText->Text(), "10/10");
    EXPECT_EQ(world.record->PlayerCurrentLevel, 0);
    // Each gain plays its sound, including the one that opens the panel.
    EXPECT_EQ(world.sounds.played, (std::vector<std::string>{"experience", "experience"}));
}

TEST_F(ExperienceManagerTest, BelowTheRequirementThePanelTellsWhatIsMissingAndHidesTheClaim) {
    world.record->PlayerCurrentExperience = 4;
    Load();
    // The panel can be opened by hand at any progress. With 4 of 10 the remaining amount in the
    // text is 10 - 4 = 6.
    world.experience.ShowExperiencePanel();
    EXPECT_TRUE(PopUpShown());
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(View().experiencePanelValueText->Text(), "4/10");
    EXPECT_EQ(View().experiencePanelDetailsText->Text(), "6 more of 10 XP");
    EXPECT_EQ(View().experiencePanelBadgeLevel->Text(), "0");

    // Calls the claim directly, past the hidden button, so the manager itself has to compare 4
    // with 10 before it changes anything.
    world.experience.ClaimLevelUpReward();
    EXPECT_EQ(world.record->PlayerCurrentLevel, 0) << "a claim with too little is ignored";
    EXPECT_EQ(world.record->PlayerCurrentExperience, 4);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(ExperienceManagerTest, ClaimingSpendsTheRequirementRaisesTheLevelAndQueuesTheReward) {
    world.record->PlayerCurrentExperience = 10;
    Load();
    world.experience.ClaimLevelUpReward();

    EXPECT_EQ(world.record->PlayerCurrentExperience, 0);
    EXPECT_EQ(world.record->PlayerCurrentLevel, 1);
    ASSERT_EQ(Queue().size(), 1u);
    // The whole item is compared, so fields that are not set here must still have their default
    // values in the queued reward.
    PlayerDataMergeItem expected;
    expected.ItemId = ProgressionWorld::kRewardItem;
    expected.ItemLockStatus = ItemLockStatus::Unlocked;
    expected.TimeUnlocked = true;
    EXPECT_EQ(Queue().front(), expected);

    EXPECT_EQ(View().nonPopUpBadgeLevel->Text(), "1");
    // The claim leaves 10 - 10 = 0, and the panel is refreshed at once with the requirement of
    // level 1, which is 20.
    EXPECT_EQ(View().experiencePanelValueText->Text(), "0/20") << "the next level's state";
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(PopUpShown()) << "the pop-up stays open";
}

TEST_F(ExperienceManagerTest, TheRewardPictureFliesFromTheClaimButtonToTheQueueButton) {
    MergeItemAnimationManager animations;
    animations.animationPrefab = [](engine::SceneObject*) {
        return engine::SceneObject::Create("flying")->AddComponent<engine::Image>();
    };
    flights = &animations;
    View().experiencePanelRewardClaimButton->SetAnchoredPosition({540, 1200});
    readyToSpawn.readyToSpawnInitialPositionForAnimation = engine::SceneObject::Create("queue");
    readyToSpawn.readyToSpawnInitialPositionForAnimation->SetAnchoredPosition({980, 1500});
    const engine::Vec2 queueButton = readyToSpawn.GetReadyToSpawnPosition();
    world.record->PlayerCurrentExperience = 10;
    Load();

    world.experience.ClaimLevelUpReward();
    ASSERT_EQ(animations.animationOptions.size(), 1u);
    engine::Image* flying = animations.animationOptions[0].image;
    EXPECT_EQ(flying->Picture(), "item_1");
    EXPECT_EQ(flying->Object().Position(), View().experiencePanelRewardClaimButton->Position());
    for (int frame = 0; frame < 20; ++frame) engine::Tweens().Update(0.1f);
    EXPECT_NEAR(flying->Object().Position().x, queueButton.x, 0.5f);
    EXPECT_NEAR(flying->Object().Position().y, queueButton.y, 0.5f);
    EXPECT_FALSE(animations.animationOptions[0].InUse);
}

TEST_F(ExperienceManagerTest, ExperienceBeyondTheRequirementCarriesOverOneLevelPerClaim) {
    world.gameData.mergeSettings.PlayerPuppyStartingExperienceRequiredForLevel = {10, 15, 30};
    // A second reward that differs in item and lock status. If rewards were picked by level, the
    // second claim would queue item 0 and the loop at the end would fail.
    world.gameData.mergeSettings.LevelUpReward.push_back({0, ItemLockStatus::Cobweb, 3});
    // 25 in total: the first claim spends 10 and leaves 15, the second spends 15 and leaves 0. One
    // claim must not run through both levels, although there is enough for both.
    world.record->PlayerCurrentExperience = 2 * 10 + 5;
    Load();

    world.experience.ClaimLevelUpReward();
    EXPECT_EQ(world.record->PlayerCurrentLevel, 1);
    EXPECT_EQ(world.record->PlayerCurrentExperience, 15);
    EXPECT_TRUE(ClaimShown()) << "15 reaches the next requirement";

    world.experience.ClaimLevelUpReward();
    EXPECT_EQ(world.record->PlayerCurrentLevel, 2);
    EXPECT_EQ(world.record->PlayerCurrentExperience, 0);
    ASSERT_EQ(Queue().size(), 2u);
    for (const PlayerDataMergeItem& reward : Queue()) {
        EXPECT_EQ(reward.ItemId, ProgressionWorld::kRewardItem) << "always the first reward";
    }
}

TEST(ExperienceRequirementTest, LevelsPastTheTableRepeatItsLastStep) {
    struct Case {
        std::vector<std::int32_t> table;
        int level;
        std::optional<int> required;
    };
    const Case cases[] = {
        {{10, 15, 30}, 2, 30},  // the table's own last level
        {{10, 15, 30}, 3, 45},
        {{10, 15, 30}, 30, 30 + 28 * 15},
        {{10}, 7, 10},                      // one entry: it repeats
        {{10, 10}, 100, 10},                // a flat end stays flat
        {{10, 2000000000}, 5, 2147483647},  // no overflow
        {{10, 15}, -1, std::nullopt},
        {{}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        MergeSettings settings;
        settings.PlayerPuppyStartingExperienceRequiredForLevel = c.table;
        EXPECT_EQ(ExperienceRequiredForLevel(settings, c.level), c.required)
            << "level " << c.level << " of a table of " << c.table.size();
    }
}

TEST_F(ExperienceManagerTest, TheBadgeBarFillsTowardsTheProgressAndTheBadgeFollowsNavigation) {
    world.record->PlayerCurrentExperience = 4;
    Load();
    engine::Tweens().Update(0.0f);
    engine::Tweens().Update(0.3f);
    // 4 of 10 is a fill of 0.4, which the bar must have reached after 0.3 s of tween time.
    EXPECT_FLOAT_EQ(View().nonPopUpBadgeExperienceBar->FillAmount(), 0.4f);

    // The map and the puppy screen each have their own say, and the badge shows while either wants
    // it. That is why the last step, switching the puppy screen off with the map on, must leave
    // the badge visible.
    world.experience.SetExperienceBadgeMap(false);
    EXPECT_FALSE(View().nonPopUpBadgeCanvas->ActiveSelf());
    world.experience.SetExperienceBadgePuppyScreen(true);
    EXPECT_TRUE(View().nonPopUpBadgeCanvas->ActiveSelf());
    world.experience.SetExperienceBadgePuppyScreen(false);
    EXPECT_FALSE(View().nonPopUpBadgeCanvas->ActiveSelf());
    world.experience.SetExperienceBadgeMap(true);
    world.experience.SetExperienceBadgePuppyScreen(false);
    EXPECT_TRUE(View().nonPopUpBadgeCanvas->ActiveSelf());
}

TEST_F(ExperienceManagerTest, ALevelPastTheTableNeedsItsLastStepMoreAndIsClaimedWithoutComplaint) {
    engine::LogCapture log;
    world.record->PlayerCurrentLevel = 4;  // the table ends at level 3 with 40, 10 above level 2
    world.record->PlayerCurrentExperience = 40;
    Load();
    world.currency.IncreaseExperienceValue(10);
    world.experience.ClaimLevelUpReward();
    EXPECT_EQ(world.record->PlayerCurrentLevel, 5);
    EXPECT_EQ(world.record->PlayerCurrentExperience, 0);
    EXPECT_FALSE(log.ContainsError("experience requirement"));
}

TEST_F(ExperienceManagerTest, AMissingRewardKeepsTheExperienceForLater) {
    engine::LogCapture log;
    // The experience is enough for a claim but there is no reward to give. The reward therefore
    // has to be checked before anything is spent, or the player would lose 10 experience for
    // nothing.
    world.gameData.mergeSettings.LevelUpReward.clear();
    world.record->PlayerCurrentExperience = 10;
    Load();
    world.experience.ClaimLevelUpReward();
    EXPECT_EQ(world.record->PlayerCurrentLevel, 0);
    EXPECT_EQ(world.record->PlayerCurrentExperience, 10);
    EXPECT_TRUE(log.ContainsError("no valid level-up reward"));
}

}  // namespace
