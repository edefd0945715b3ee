// Completing quests (points, experience, the save on disk, the next quest 2.5 s later on the
// manual clock) and making a quest easier after a rewarded advertisement.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/services/FakeAdsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"
#include "game/ui/popups/PopUpManager.h"
#include "puppies/PuppyWorld.h"

namespace wagtide::testing {
namespace {

// Keeps the order of the quest's items, so comparisons also check the order. The quest must have
// an item list, because it is read without a check.
std::vector<int> Ids(const PuppyQuest& quest) {
    std::vector<int> ids;
    for (const auto& item : *quest.puppyQuestItems) ids.push_back(item.questItemIdRequired);
    return ids;
}

class PuppyQuestCompletionTest : public PuppyWorld {};

// The same world with an advertising service that shows what the test tells it.
class PuppyQuestResetAdTest : public PuppyWorld {
  protected:
    PuppyQuestResetAdTest() { adsService = &ads; }

    // A member, so it outlives the scene that the fixture's TearDown unloads.
    engine::FakeAdsService ads;
};

TEST_F(PuppyQuestCompletionTest, CompletingTakesTheItemsGivesAPointAndExperienceAndSavesAtOnce) {
    // Levels 1 and 2 of the toys: the catalogue's experience for those levels.
    SetQuest(QuestType::Heart, {toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    PutOnBoard(kFreePanel + 1, toys::kRope);
    // The gain is measured against this starting value, so the test does not depend on what the
    // save begins with.
    const int experience = Save().PlayerCurrentExperience;
    const auto& table = Game().gameData->puppies.PuppiesExperienceRewardPerItemBranchIdLevel;
    const int xp = table.at(1) + table.at(2);
    // The amount announced for the quest is compared with the table first, and the same amount
    // must then arrive in the save.
    ASSERT_EQ(Quests().GetXpCount(QuestOf(QuestType::Heart)), xp);

    Quests().CompleteQuest(QuestType::Heart);
    EXPECT_EQ(UnlockedOnBoard(toys::kBall), 0);
    EXPECT_EQ(UnlockedOnBoard(toys::kRope), 0);
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 1);
    EXPECT_EQ(Save().PlayerCurrentExperience, experience + xp);
    EXPECT_TRUE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
    // A crash now loses neither the point nor the experience.
    const auto onDisk = nlohmann::json::parse(SaveOnDisk(), nullptr, false);
    // With exceptions turned off, text that is not valid JSON gives a discarded value, so this has
    // to be checked before any field is read.
    ASSERT_FALSE(onDisk.is_discarded());
    EXPECT_EQ(onDisk["playerPuppies"][0]["puppyHeart"].get<int>(), 1);
    EXPECT_EQ(onDisk["playerCurrentExperience"].get<int>(), experience + xp);

    // The next quest comes 2.5 s later: the scripted quest for one point.
    Settle(2.3);
    // At 2.3 s the finished quest is still in place; the next step reaches 2.6 s, just past the
    // delay.
    EXPECT_TRUE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
    Settle(0.3);
    EXPECT_FALSE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
    EXPECT_EQ(Ids(QuestOf(QuestType::Heart)), (std::vector<int>{10, 11}));
}

TEST_F(PuppyQuestCompletionTest, TheNextQuestsWantedItemsAreMarkedAsSoonAsItArrives) {
    SetQuest(QuestType::Heart, {toys::kBone});
    PutOnBoard(kFreePanel, toys::kBone);
    // The current quest does not ask for the ball, so completing it takes only the bone and the
    // ball stays on the board for the next quest.
    PutOnBoard(kFreePanel + 1, toys::kBall);
    Quests().CompleteQuest(QuestType::Heart);
    Settle(2.6);
    // The next scripted heart quest wants a bone and a ball: the ball on the board is marked.
    ASSERT_EQ(Ids(QuestOf(QuestType::Heart)), (std::vector<int>{10, 11}));
    EXPECT_TRUE(BoardPuppy().ThoughtCloudShown());
    EXPECT_EQ(BoardPuppy().thoughtCloudMergeItemImage->Picture(), "item_11");
    // The new quest wants a bone too, but the only one was handed in, so just the ball gets a
    // mark.
    ASSERT_EQ(Quests().mergeItemsHighlightedWithCheckMark.size(), 1u);
    EXPECT_EQ(Quests().mergeItemsHighlightedWithCheckMark[0], ItemOn(kFreePanel + 1));
}

TEST_F(PuppyQuestCompletionTest, APointGainCountsUpOnlyAfterTheIconHasLandedAndShaken) {
    SetQuest(QuestType::Body, {toys::kBall});
    PutOnBoard(kFreePanel, toys::kBall);
    host->Tap(Find(MainSceneNames::kPuppyPanel));
    Settle();
    host->Tap(Find(PuppyNames::kBodyCompleteButton));
    // Measured from the tap, the checks fall at 0.5 s with the icon flying, 1.3 s with the icon
    // landed, 1.9 s with the number raised, and 2.9 s, when the next quest has arrived after its
    // 2.5 s delay.
    host->RunFor(0.5);
    EXPECT_TRUE(Screen().extraBody->ActiveSelf()) << "the body icon is on its way";
    EXPECT_FALSE(Screen().bodyQuestsHolderPanel->ActiveSelf());
    EXPECT_EQ(Screen().bodyText->Text(), "0");
    host->RunFor(0.8);  // landed, shaking
    EXPECT_FALSE(Screen().extraBody->ActiveSelf());
    EXPECT_EQ(Screen().bodyText->Text(), "0");
    host->RunFor(0.6);
    EXPECT_EQ(Screen().bodyText->Text(), "1");
    EXPECT_TRUE(Screen().GetPuppyScreenPuppyAnimationManager()->Happy());
    Settle(1.0);
    EXPECT_TRUE(Screen().bodyQuestsHolderPanel->ActiveSelf()) << "shown again with the new quest";
}

TEST_F(PuppyQuestCompletionTest, AResetLowersOpenItemsTwoLevelsAndReplacesAQuestAtTheBottom) {
    Puppy().puppyCurrentHeartPoints = 6;
    // Toys level 4 and level 1 become level 2 and level 0; a handed-in item stays.
    SetQuest(QuestType::Heart, {toys::kPlush, toys::kBall, toys::kFrisbee});
    SaveApi().SetPuppyQuestItemAchieved(0, QuestType::Heart, 2);
    Quests().questTypeCurrentlySelectedToReset = QuestType::Heart;
    Quests().PuppyQuestResetAdWatchCompleted();
    EXPECT_EQ(Ids(QuestOf(QuestType::Heart)),
              (std::vector<int>{toys::kRope, toys::kBone, toys::kFrisbee}));

    // Every open item already at level 0: a new quest, and no point for it.
    SetQuest(QuestType::Heart, {toys::kBone, toys::kSocks});
    Quests().PuppyQuestResetAdWatchCompleted();
    EXPECT_FALSE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
    EXPECT_NE(Ids(QuestOf(QuestType::Heart)), (std::vector<int>{toys::kBone, toys::kSocks}));
    EXPECT_EQ(QuestOf(QuestType::Heart).puppyQuestItems->size(), 2u);
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 6);
}

TEST_F(PuppyQuestResetAdTest, TheResetButtonShowsARewardedAdAndOnlyAWatchedAdResets) {
    ASSERT_TRUE(ads.CompleteInitialization()) << "the scene's initialiser started the service";
    Puppy().puppyCurrentMindPoints = 5;
    SetQuest(QuestType::Mind, {toys::kRope});
    host->Tap(Find(MainSceneNames::kPuppyPanel));
    Settle();
    ASSERT_TRUE(Screen().mindResetButton->interactable);

    host->Tap(Find(PuppyNames::kMindResetButton));
    EXPECT_TRUE(
        ads.CompleteShow(QuestResetAd::kPlacementAndroid, engine::AdShowCompletion::Skipped));
    EXPECT_EQ(Ids(QuestOf(QuestType::Mind)), std::vector<int>{toys::kRope});

    host->Tap(Find(PuppyNames::kMindResetButton));
    EXPECT_TRUE(
        ads.CompleteShow(QuestResetAd::kPlacementAndroid, engine::AdShowCompletion::Completed));
    EXPECT_EQ(Ids(QuestOf(QuestType::Mind)), std::vector<int>{toys::kBone});
}

TEST_F(PuppyQuestCompletionTest, WithoutAnAdvertisementTheResetChangesNothingAndSaysWhy) {
    Puppy().puppyCurrentHeartPoints = 6;
    SetQuest(QuestType::Heart, {toys::kRope});
    // Unlike the test above, the fake service is not given to the ads manager, so there is no
    // advertisement to watch and the quest must stay as it is.
    Quests().ResetQuest(QuestType::Heart);
    Settle();
    EXPECT_EQ(Ids(QuestOf(QuestType::Heart)), std::vector<int>{toys::kRope});
    ASSERT_NE(PopUpManager::InScene(), nullptr);
    EXPECT_TRUE(PopUpManager::InScene()->IsShown());
}

TEST(QuestResetAdTest, AnAdvertisementEndingAfterItsSceneIsGoneRewardsNothing) {
    engine::FakeAdsService ads;
    ads.Initialize("game", true, nullptr);
    ads.CompleteInitialization();
    bool watched = false;
    {
        // The inner scope destroys this object while its advertisement is still running. The
        // service then reports completion, which must not reach the callback; the flag lives
        // outside the scope so it can be checked afterwards.
        QuestResetAd ad;
        ad.adsService = &ads;
        ad.watched = [&watched] { watched = true; };
        ASSERT_TRUE(ad.ShowAd());
    }
    EXPECT_TRUE(
        ads.CompleteShow(QuestResetAd::kPlacementAndroid, engine::AdShowCompletion::Completed));
    EXPECT_FALSE(watched);
}

TEST(QuestResetAdTest, WithoutAServiceThePlayerIsToldThatNoAdvertisementIsAvailable) {
    PuppyNotices notices;
    std::vector<std::string> told;
    notices.show = [&told](std::string_view term) { told.emplace_back(term); };
    // No service is assigned, so showing fails at once. Comparing the whole list checks that the
    // player is told exactly once and with the right term.
    QuestResetAd ad;
    ad.notices = &notices;
    bool watched = false;
    ad.watched = [&watched] { watched = true; };
    EXPECT_FALSE(ad.ShowAd());
    EXPECT_FALSE(watched);
    EXPECT_EQ(told, std::vector<std::string>{PuppyNoticeTerms::kNoAdLoaded});
}

TEST_F(PuppyQuestCompletionTest, APuppyInItsFirstQuestsCannotReset) {
    // Four scripted heart quests: the reset opens at five points.
    const std::pair<int, bool> cases[] = {{0, false}, {4, false}, {5, true}};
    for (auto [points, pressable] : cases) {
        // The points are written straight into the record, so the panel has to be refreshed before
        // the button reflects them. Below five points the button stays visible but cannot be
        // pressed; 4 and 5 test both sides of the limit.
        Puppy().puppyCurrentHeartPoints = points;
        Quests().RefreshPuppyQuestPanel();
        EXPECT_TRUE(Screen().heartResetButton->Object().ActiveSelf()) << points;
        EXPECT_EQ(Screen().heartResetButton->interactable, pressable) << points;
    }
}

}  // namespace
}  // namespace wagtide::testing
