// Hand-ins: by dragging a board item onto the puppy beside the board and by tapping a slot of
// the puppy screen; refused drops go back; readiness counts an id once per slot that wants it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/puppies/PuppyScreenNavigation.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/puppies/QuestItemViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "puppies/PuppyWorld.h"

namespace wagtide::testing {
namespace {

using State = QuestItemViewManager::QuestItemState;

// Fixture for hand-ins. Both gesture helpers end in Settle(), so what follows them reads the state
// after the gesture has played out. A test that needs the moment in between calls host->Drag or
// host->Tap itself and settles later.
class PuppyQuestHandInTest : public PuppyWorld {
  protected:
    void DragToPuppy(int panelId) {
        host->Drag(Panel(panelId), Find(MainSceneNames::kPuppyPanel));
        Settle();
    }
    void OpenPuppyScreen() {
        host->Tap(Find(MainSceneNames::kPuppyPanel));
        Settle();
    }
    bool Acquired(QuestType type, int index) const {
        return QuestOf(type).puppyQuestItems->at(index).questItemAcquired;
    }
};

TEST_F(PuppyQuestHandInTest, ADraggedItemAQuestWantsIsTakenAndThePuppyIsPleased) {
    SetQuest(QuestType::Heart, {toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    // SetQuest checked the quests before the ball was placed. This second check sees the ball,
    // which is what brings the cloud up.
    Quests().CheckQuestCompletion();
    EXPECT_TRUE(BoardPuppy().ThoughtCloudShown());

    // Dragged without DragToPuppy: the happy animation ends about two seconds after it starts, so
    // Happy() has to be read before Settle().
    host->Drag(Panel(kFreePanel), Find(MainSceneNames::kPuppyPanel));
    EXPECT_TRUE(BoardPuppy().Happy());
    Settle();

    EXPECT_TRUE(Acquired(QuestType::Heart, 0));
    EXPECT_FALSE(Acquired(QuestType::Heart, 1));
    // An empty panel reads as -1. The count below covers the grid's own list for the item id, so a
    // ball that left the panel but stayed in that list would be caught.
    EXPECT_EQ(ItemIdOn(kFreePanel), -1);
    EXPECT_EQ(UnlockedOnBoard(toys::kBall), 0);
    // Nothing else the puppy wants is on the board: no cloud.
    EXPECT_FALSE(BoardPuppy().ThoughtCloudShown());
}

TEST_F(PuppyQuestHandInTest, AnItemNoOpenQuestWantsGoesBackToItsPanel) {
    SetQuest(QuestType::Heart, {toys::kBall});
    PutOnBoard(kFreePanel, toys::kRope);
    DragToPuppy(kFreePanel);
    EXPECT_EQ(ItemIdOn(kFreePanel), toys::kRope);
    EXPECT_FALSE(Acquired(QuestType::Heart, 0));
}

TEST_F(PuppyQuestHandInTest, AnItemTwoQuestsWantGoesToTheFirstInHeartMindBodyOrder) {
    // Mind is set before Heart, so a hand-in that simply followed the order of the SetQuest calls
    // would give the ball to Mind and fail here.
    SetQuest(QuestType::Mind, {toys::kBall});
    SetQuest(QuestType::Heart, {toys::kBall});
    PutOnBoard(kFreePanel, toys::kBall);
    DragToPuppy(kFreePanel);
    EXPECT_TRUE(Acquired(QuestType::Heart, 0));
    EXPECT_FALSE(Acquired(QuestType::Mind, 0));
}

TEST_F(PuppyQuestHandInTest, AQuestDoneAndWaitingForItsReplacementTakesNothing) {
    SetQuest(QuestType::Heart, {toys::kRope});
    PutOnBoard(kFreePanel, toys::kRope);
    // Completion takes one of the two ropes; the other is left over to try the drop with.
    PutOnBoard(kFreePanel + 1, toys::kRope);
    // Completed a moment ago (one rope taken): the next quest comes 2.5 s later.
    Quests().CompleteQuest(QuestType::Heart);
    ASSERT_TRUE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
    // The test does not assume which rope the completion took: if panel 44 still holds one it is
    // used, otherwise the rope is on 45.
    const int left = ItemIdOn(kFreePanel) == toys::kRope ? kFreePanel : kFreePanel + 1;
    ASSERT_EQ(ItemIdOn(left), toys::kRope);

    DragToPuppy(left);
    EXPECT_EQ(ItemIdOn(left), toys::kRope) << "the drop is refused and the rope stays";
    // The item is still marked open although the quest is done, so this flag cannot tell a
    // finished quest from an unfinished one; puppyQuestTypeAchieved does.
    EXPECT_FALSE(QuestOf(QuestType::Heart).puppyQuestItems->at(0).questItemAcquired);
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 1);
}

TEST_F(PuppyQuestHandInTest, TappingASlotHandsInAnItemTheBoardHolds) {
    SetQuest(QuestType::Heart, {toys::kBall, toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    OpenPuppyScreen();
    ASSERT_TRUE(Shown(PuppyNames::kPuppyScreen));
    // The ball is on the board, so slot 0 can be filled; slot 1 wants the rope, which is not
    // there. The hand-in below moves slot 0 on to HandedIn and hides its check mark.
    EXPECT_EQ(Slot(QuestType::Heart, 0).State(), State::PossibleToHandIn);
    EXPECT_TRUE(Slot(QuestType::Heart, 0).questItemCheckMark->Object().ActiveSelf());
    EXPECT_EQ(Slot(QuestType::Heart, 1).State(), State::NotPossibleToHandIn);
    EXPECT_FALSE(Slot(QuestType::Heart, 2).questItem->ActiveSelf()) << "slots past the quest";

    host->Tap(Find("HeartSlot_0"));
    Settle();
    EXPECT_TRUE(Acquired(QuestType::Heart, 0));
    EXPECT_EQ(UnlockedOnBoard(toys::kBall), 0);
    EXPECT_EQ(Slot(QuestType::Heart, 0).State(), State::HandedIn);
    EXPECT_FALSE(Slot(QuestType::Heart, 0).questItemCheckMark->Object().ActiveSelf());

    // The second item is not on the board: its tap hands nothing in.
    host->Tap(Find("HeartSlot_1"));
    Settle();
    EXPECT_FALSE(Acquired(QuestType::Heart, 1));

    // The slot's info button opens the branch of the item it wants, over the puppy screen.
    host->Tap(Find("HeartSlotInfo_1"));
    Settle();
    EXPECT_TRUE(Shown("BranchView"));
    host->Tap(Find("BranchViewCloseButton"));
    Settle();
    EXPECT_TRUE(Shown(PuppyNames::kPuppyScreen));

    // The close button leads back to the board.
    host->Tap(Find(PuppyNames::kPuppyScreenClose));
    Settle();
    EXPECT_FALSE(Shown(PuppyNames::kPuppyScreen));
    EXPECT_TRUE(Shown(MainSceneNames::kPuppyPanel));
}

TEST_F(PuppyQuestHandInTest, TwoSlotsWantingOneIdNeedTwoCopiesBeforeTheQuestIsReady) {
    SetQuest(QuestType::Heart, {toys::kBall, toys::kBall});
    PutOnBoard(kFreePanel, toys::kBall);
    OpenPuppyScreen();
    // Each slot taken alone could be filled by the single ball, but together they need 2 and the
    // board holds 1. The complete button stays hidden and the reset button shows.
    EXPECT_FALSE(Quests().QuestReady(QuestOf(QuestType::Heart)));
    EXPECT_FALSE(Screen().heartButton->Object().ActiveSelf());
    EXPECT_TRUE(Screen().heartResetButton->Object().ActiveSelf());

    // Pressed anyway (a stale button): nothing is taken and no point is given.
    Quests().CompleteQuest(QuestType::Heart);
    EXPECT_EQ(UnlockedOnBoard(toys::kBall), 1);
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 0);
    EXPECT_FALSE(QuestOf(QuestType::Heart).puppyQuestTypeAchieved);

    PutOnBoard(kFreePanel + 1, toys::kBall);
    // The screen is already open and PutOnBoard does not refresh it, so the panel is refreshed by
    // hand before the button is read.
    Quests().RefreshPuppyQuestPanel();
    EXPECT_TRUE(Screen().heartButton->Object().ActiveSelf());
    host->Tap(Find(PuppyNames::kHeartCompleteButton));
    Settle();
    EXPECT_EQ(UnlockedOnBoard(toys::kBall), 0);
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 1);
}

TEST_F(PuppyQuestHandInTest, TwoQuestsReadyOnOneCopyCompleteOnlyOnce) {
    SetQuest(QuestType::Heart, {toys::kBall});
    SetQuest(QuestType::Mind, {toys::kBall});
    PutOnBoard(kFreePanel, toys::kBall);
    OpenPuppyScreen();
    // Readiness is worked out for one quest at a time, so a single ball makes both quests ready
    // and shows both buttons. CompleteQuest has to look at the board again when it is called.
    EXPECT_TRUE(Screen().heartButton->Object().ActiveSelf());
    EXPECT_TRUE(Screen().mindButton->Object().ActiveSelf());

    host->Tap(Find(PuppyNames::kHeartCompleteButton));
    // The mind button still shows (the level-up pop-up may lie over it): pressed now.
    Quests().CompleteQuest(QuestType::Mind);
    Settle();
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 1);
    EXPECT_EQ(Puppy().puppyCurrentMindPoints, 0) << "the only copy went to the heart quest";
    EXPECT_FALSE(QuestOf(QuestType::Mind).puppyQuestTypeAchieved);
    EXPECT_FALSE(Screen().mindButton->Object().ActiveSelf());
}

TEST_F(PuppyQuestHandInTest, BlueCheckMarksFollowWhatTheQuestsWant) {
    // The items go on the board first because SetQuest runs the check that fills the list of
    // marked items.
    PutOnBoard(kFreePanel, toys::kBall);
    PutOnBoard(kFreePanel + 1, toys::kRope);
    SetQuest(QuestType::Heart, {toys::kBall});
    ASSERT_EQ(Quests().mergeItemsHighlightedWithCheckMark.size(), 1u);
    EXPECT_EQ(Quests().mergeItemsHighlightedWithCheckMark[0], ItemOn(kFreePanel));
    EXPECT_TRUE(QuestOf(QuestType::Heart).puppyQuestItems->at(0).questItemHighlightedBefore);

    SetQuest(QuestType::Heart, {toys::kRope});
    // The ball's mark has to go when the rope's comes, so the size stays 1 instead of growing to
    // 2.
    ASSERT_EQ(Quests().mergeItemsHighlightedWithCheckMark.size(), 1u);
    EXPECT_EQ(Quests().mergeItemsHighlightedWithCheckMark[0], ItemOn(kFreePanel + 1));
}

TEST_F(PuppyQuestHandInTest, AFullyHandedInQuestShowsTheRewardBubbleInsteadOfTheCloud) {
    SetQuest(QuestType::Heart, {toys::kBall});
    SetQuest(QuestType::Mind, {toys::kRope});
    PutOnBoard(kFreePanel, toys::kBall);
    PutOnBoard(kFreePanel + 1, toys::kRope);
    // The ball fills the heart quest's one slot, so its reward can be collected, while the rope on
    // the next panel would still call for a cloud.
    DragToPuppy(kFreePanel);
    EXPECT_TRUE(BoardPuppy().RewardBubbleShown());
    EXPECT_FALSE(BoardPuppy().ThoughtCloudShown()) << "the rope is wanted, but the bubble wins";
}

// A hand-in is seen: the item's picture flies from where it was into the puppy that takes it,
// the board's puppy for a drop beside the board, the screen's puppy for a tapped slot or the
// complete button, and goes back to the pool when it lands.
TEST_F(PuppyQuestHandInTest, AHandInFliesTheItemsPictureIntoThePuppyThatTakesIt) {
    enum class Way { DropOnThePuppy, TapTheSlot, Complete };
    for (Way way : {Way::DropOnThePuppy, Way::TapTheSlot, Way::Complete}) {
        SCOPED_TRACE(static_cast<int>(way));
        SetQuest(QuestType::Heart, {toys::kBall});
        PutOnBoard(kFreePanel, toys::kBall);
        Quests().CheckQuestCompletion();
        MergeItemAnimationManager& flights = *Graph().mergeItemAnimationManager;
        const engine::SceneObject* puppy = &BoardPuppy().Object();
        engine::Vec2 from = host->ScreenPointOf(Panel(kFreePanel));
        if (way == Way::DropOnThePuppy) {
            host->Drag(Panel(kFreePanel), Find(MainSceneNames::kPuppyPanel));
            from = host->ScreenPointOf(Find(MainSceneNames::kPuppyPanel));
        } else {
            OpenPuppyScreen();
            puppy = &Screen().GetPuppyScreenPuppyAnimationManager()->Object();
            from = host->ScreenPointOf(*Slot(QuestType::Heart, 0).questItem);
            host->Tap(way == Way::TapTheSlot ? *Slot(QuestType::Heart, 0).questItem
                                             : Find(PuppyNames::kHeartCompleteButton));
        }
        ASSERT_TRUE(Acquired(QuestType::Heart, 0) ||
                    QuestOf(QuestType::Heart).puppyQuestTypeAchieved);
        const engine::SceneObject* flying = nullptr;
        for (const AnimationOption& option : flights.animationOptions) {
            if (option.InUse && option.image->Picture() == "item_" + std::to_string(toys::kBall))
                flying = &option.image->Object();
        }
        ASSERT_NE(flying, nullptr) << "the ball's picture flies";
        const auto distance = [](engine::Vec2 a, engine::Vec2 b) {
            return std::hypot(a.x - b.x, a.y - b.y);
        };
        const engine::Vec2 target = puppy->WorldCenter();
        EXPECT_LT(distance(flying->Position(), from), 120.0f) << "it starts where the item was";
        host->RunFor(MergeItemAnimationManager::kHandInSeconds - 0.05);
        EXPECT_LT(distance(flying->Position(), target), 60.0f) << "it lands on the puppy";
        EXPECT_LT(flying->Scale().x, 0.6f) << "shrinking into it";
        host->RunFor(0.2);
        EXPECT_FALSE(flying->ActiveSelf());
        if (way != Way::DropOnThePuppy) {
            host->Tap(Find(PuppyNames::kPuppyScreenClose));
            Settle(3.0);
        }
    }
}

}  // namespace
}  // namespace wagtide::testing
