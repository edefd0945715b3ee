// The quest cards of the puppy screen show a player what they need and what they will get
// before anything is handed in: "owned / needed" on each open slot, following the board, and
// the quest's reward, which is what completing it then gives; the puppy's card beside the
// board shows the reward of the quest its cloud asks for.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/puppies/QuestItemViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"
#include "puppies/PuppyWorld.h"

namespace wagtide::testing {
namespace {

class PuppyQuestCardTest : public PuppyWorld {
  protected:
    void OpenPuppyScreen() {
        host->Tap(Find(MainSceneNames::kPuppyPanel));
        Settle();
    }
    void ClosePuppyScreen() {
        host->Tap(Find(PuppyNames::kPuppyScreenClose));
        Settle();
    }
    // The slot's count as shown, or "" while it is hidden.
    std::string Count(QuestType type, int index) const {
        engine::Label* count = Slot(type, index).questItemCount;
        if (count == nullptr || !count->Object().ActiveInHierarchy()) return "";
        return count->Text();
    }
};

TEST_F(PuppyQuestCardTest, EachOpenSlotCountsTheBoardsCopiesOnceAndFollowsTheBoard) {
    SetQuest(QuestType::Heart, {toys::kBall, toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    OpenPuppyScreen();
    // One ball on the board goes to the first slot that wants one.
    EXPECT_EQ(Count(QuestType::Heart, 0), "1 / 1");
    EXPECT_EQ(Count(QuestType::Heart, 1), "0 / 1");
    EXPECT_EQ(Count(QuestType::Heart, 2), "0 / 1");

    ClosePuppyScreen();
    PutOnBoard(kFreePanel + 1, toys::kBall);
    OpenPuppyScreen();
    EXPECT_EQ(Count(QuestType::Heart, 1), "1 / 1");

    // A slot handed in shows no count; the copy left on the board still counts for the other.
    host->Tap(*Slot(QuestType::Heart, 0).questItem);
    Settle();
    ASSERT_TRUE(QuestOf(QuestType::Heart).puppyQuestItems->at(0).questItemAcquired);
    EXPECT_EQ(Count(QuestType::Heart, 0), "");
    EXPECT_EQ(Count(QuestType::Heart, 1), "1 / 1");
    EXPECT_EQ(UnlockedOnBoard(toys::kBall), 1);
}

TEST_F(PuppyQuestCardTest, TheCardShowsTheRewardThatCompletingTheQuestThenGives) {
    SetQuest(QuestType::Heart, {toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    PutOnBoard(kFreePanel + 1, toys::kRope);
    OpenPuppyScreen();
    const PuppyScreenViewManager::QuestReward& reward = Screen().heartReward;
    ASSERT_NE(reward.root, nullptr);
    ASSERT_TRUE(reward.root->ActiveInHierarchy());
    const auto& table = Game().gameData->puppies.PuppiesExperienceRewardPerItemBranchIdLevel;
    const int xp = table.at(1) + table.at(2);
    EXPECT_EQ(reward.points->Text(), "+1");
    EXPECT_EQ(reward.experience->Text(), "+" + std::to_string(xp));
    // Every quest card shows its own reward, also while its items are missing.
    EXPECT_TRUE(Screen().mindReward.root->ActiveInHierarchy());
    EXPECT_TRUE(Screen().bodyReward.root->ActiveInHierarchy());

    const int experience = Save().PlayerCurrentExperience;
    host->Tap(Find(PuppyNames::kHeartCompleteButton));
    Settle(0.3);
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 1);
    EXPECT_EQ(Save().PlayerCurrentExperience, experience + xp);
    // Done and waiting for the next quest: nothing more to win on this card.
    EXPECT_FALSE(reward.root->ActiveInHierarchy());
}

// The card beside the board says the same before a drop: under the cloud that shows the wanted
// item, what the item's quest gives; the pill goes with the cloud.
TEST_F(PuppyQuestCardTest, TheBoardsCardShowsWhatTheWantedItemsQuestGives) {
    SetQuest(QuestType::Body, {toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    Quests().CheckQuestCompletion();
    const PuppyAnimationManager& puppy = BoardPuppy();
    ASSERT_TRUE(puppy.ThoughtCloudShown());
    ASSERT_NE(puppy.thoughtCloudReward, nullptr);
    EXPECT_TRUE(puppy.thoughtCloudReward->ActiveInHierarchy());
    EXPECT_EQ(puppy.thoughtCloudRewardIcon->Picture(), "body");
    EXPECT_EQ(puppy.thoughtCloudRewardPoints->Text(), "+1");
    EXPECT_EQ(puppy.thoughtCloudRewardExperience->Text(),
              "+" + std::to_string(Quests().GetXpCount(QuestOf(QuestType::Body))));
    // The puppy's name tag leaves the wanted item and its reward in sight.
    Settle();
    const engine::Rect tag = Find(PuppyNames::kPuppyNameTag).WorldRect();
    for (const engine::SceneObject* shown :
         {&puppy.thoughtCloudMergeItemImage->Object(), puppy.thoughtCloudReward}) {
        const engine::Rect r = shown->WorldRect();
        EXPECT_FALSE(r.x < tag.x + tag.w && tag.x < r.x + r.w && r.y < tag.y + tag.h &&
                     tag.y < r.y + r.h)
            << shown->Name();
    }

    host->Drag(Panel(kFreePanel), Find(MainSceneNames::kPuppyPanel));
    Settle();
    EXPECT_FALSE(puppy.ThoughtCloudShown());
    EXPECT_FALSE(puppy.thoughtCloudReward->ActiveInHierarchy());
}

// The card's hint never lies under the cloud, its reward pill or the reward bubble, at phone,
// small-window and landscape sizes of the real layout.
class PuppyCardHintLayoutTest : public PuppyWorld,
                                public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    void SetUp() override {
        screenSize = GetParam();
        PuppyWorld::SetUp();
    }
    void ExpectHintClearOf(const engine::SceneObject& shown, const char* when) {
        const engine::SceneObject& hint = *Find(MainSceneNames::kPuppyPanel).FindChild("Hint");
        const engine::Rect h = hint.WorldRect();
        const engine::Rect card = Find(MainSceneNames::kPuppyPanel).WorldRect();
        EXPECT_GE(h.x, card.x) << when;
        EXPECT_LE(h.x + h.w, card.x + card.w) << when;
        const engine::Rect r = shown.WorldRect();
        EXPECT_FALSE(r.x < h.x + h.w && h.x < r.x + r.w && r.y < h.y + h.h && h.y < r.y + r.h)
            << when << ": the hint meets " << shown.Name();
    }
};

TEST_P(PuppyCardHintLayoutTest, TheHintLeavesTheCloudItsRewardAndTheBubbleInSight) {
    SetQuest(QuestType::Body, {toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    Quests().CheckQuestCompletion();
    Settle();
    const PuppyAnimationManager& puppy = BoardPuppy();
    ASSERT_TRUE(puppy.ThoughtCloudShown());
    ASSERT_TRUE(puppy.thoughtCloudReward->ActiveInHierarchy());
    ExpectHintClearOf(puppy.thoughtCloudImage->Object(), "wanting");
    ExpectHintClearOf(*puppy.thoughtCloudReward, "wanting");

    // Both items handed in: the bubble says the quest is done.
    PutOnBoard(kFreePanel + 1, toys::kRope);
    host->Drag(Panel(kFreePanel), Find(MainSceneNames::kPuppyPanel));
    Settle();
    Quests().CheckQuestCompletion();
    Settle();
    host->Drag(Panel(kFreePanel + 1), Find(MainSceneNames::kPuppyPanel));
    Settle();
    ASSERT_TRUE(puppy.RewardBubbleShown());
    ExpectHintClearOf(puppy.rewardClaimImage->Object(), "done");
}

INSTANTIATE_TEST_SUITE_P(Screens, PuppyCardHintLayoutTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 1920},
                                           engine::Vec2{1280, 720}));

}  // namespace
}  // namespace wagtide::testing
