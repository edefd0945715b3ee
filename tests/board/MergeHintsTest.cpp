#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/scene/SceneObject.h"
#include "game/board/hints/IdleHintTimer.h"
#include "game/board/hints/MergeGridHighlightManager.h"

namespace wagtide::testing {
namespace {

using Lock = ItemLockStatus;

// The board with the real hint manager and a cursor object.
class MergeHintsTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        hints = root->CreateChild("Hints")->AddComponent<MergeGridHighlightManager>();
        cursor = root->CreateChild("Cursor");
        cursor->SetSize({100, 100});
        // Starts hidden, so that an active cursor means a hint is being played.
        cursor->SetActive(false);
        hints->highlightCursor = cursor;
        grid->mergeGridHighlightManager = hints;
    }
    void Load(const std::vector<PlayerDataMergeItem>& board) {
        std::vector<PlayerDataMergeItem> slots = board;
        // Free slots for new items.
        for (int i = 0; i < 10; ++i) slots.push_back(Slot(60, items::kBone0, Lock::Unlocked, true));
        LoadBoard(slots);
        // The cursor hint is refused while this flag is false. The cursor test overwrites it for
        // each case, which has to happen after `Load`.
        Save().TutorialCompleted = true;
    }
    bool Pulsing(int panelId) const {
        MergeItemManager* item = ItemOn(panelId);
        return item && item->mergeItemViewManager->mergeableHintActive;
    }
    // Panels are listed in ascending order, so expected lists have to be written that way too.
    std::vector<int> PulsingPanels() const {
        std::vector<int> pulsing;
        for (int panel = 0; panel < 63; ++panel) {
            if (Pulsing(panel)) pulsing.push_back(panel);
        }
        return pulsing;
    }
    // There must be an item on `from`, which is not checked for null. An occupied target gets the
    // drop on its item, an empty one on its panel. Animations are left running, so tests see the
    // state directly after the drop.
    void Drag(int from, int to) {
        MergeItemManager* item = ItemOn(from);
        dragAndDrop->MergeItemBeginDragEvent(item);
        if (MergeItemManager* under = ItemOn(to)) {
            dragAndDrop->MergeItemDropOnAnotherMergeItemEvent(item, under);
        } else {
            dragAndDrop->MergeItemDropOnPanelEvent(item, panels[to]);
        }
        dragAndDrop->MergeItemEndDragEvent(item);
    }

    MergeGridHighlightManager* hints = nullptr;
    engine::SceneObject* cursor = nullptr;
};

// An empty `pulsing` list means that no hint may run at all.
struct PairCase {
    const char* name;
    std::vector<PlayerDataMergeItem> board;
    std::vector<int> pulsing;
};

TEST_F(MergeHintsTest, APairPulsesOnlyForEqualItemsThatCanMerge) {
    const std::vector<PairCase> cases = {
        {"two Unlocked", {Slot(0, items::kBone0), Slot(5, items::kBone0)}, {0, 5}},
        {"Unlocked onto Cobweb",
         {Slot(0, items::kBone1), Slot(9, items::kBone1, Lock::Cobweb)},
         {0, 9}},
        {"Unlocked and Locked", {Slot(0, items::kBone1), Slot(9, items::kBone1, Lock::Locked)}, {}},
        {"two Cobweb",
         {Slot(0, items::kBone1, Lock::Cobweb), Slot(9, items::kBone1, Lock::Cobweb)},
         {}},
        {"highest of the branch", {Slot(0, items::kBone4), Slot(1, items::kBone4)}, {}},
        {"single-item branch", {Slot(0, items::kGemStone), Slot(1, items::kGemStone)}, {}},
        {"different ids", {Slot(0, items::kBone0), Slot(1, items::kBone1)}, {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Load(c.board);
        EXPECT_EQ(PulsingPanels(), c.pulsing);
        EXPECT_EQ(hints->highlightCurrentlyActive, !c.pulsing.empty());
    }
}

TEST_F(MergeHintsTest, AnUnlockedAndCobwebPairIsPreferredOverTwoUnlocked) {
    Load({Slot(0, items::kBone0), Slot(1, items::kBone0), Slot(2, items::kBone0, Lock::Cobweb)});
    EXPECT_EQ(PulsingPanels(), (std::vector<int>{1, 2}));
    // The first highlighted item is the one to drag and the second its target, here the Cobweb
    // one, so their order matters and not just which two pulse.
    EXPECT_EQ(hints->firstHighlightedMergeItem, ItemOn(1)) << "the last Unlocked one";
    EXPECT_EQ(hints->secondHighlightedMergeItem, ItemOn(2));
}

TEST_F(MergeHintsTest, MergingThePairStopsItsPulseAndTheNextPairOnTheStackPulses) {
    Load({Slot(0, items::kBone0), Slot(1, items::kBone0), Slot(10, items::kShell0),
          Slot(11, items::kShell0)});
    // Ids go on the stack in ascending order; the last (the shells) is shown first.
    EXPECT_EQ(hints->highlightPossibilities, (std::vector<int>{items::kBone0, items::kShell0}));
    EXPECT_EQ(PulsingPanels(), (std::vector<int>{10, 11}));

    Drag(10, 11);
    ASSERT_EQ(ItemIdOn(11), items::kShell1);
    // The shells' id had no pair left when it was looked at again, so it went.
    EXPECT_EQ(hints->highlightPossibilities, (std::vector<int>{items::kBone0}));
    EXPECT_EQ(PulsingPanels(), (std::vector<int>{0, 1}));

    // After this second merge no two equal items are left, so the manager must end with no pulse
    // and an empty stack.
    Drag(0, 1);
    EXPECT_EQ(PulsingPanels(), std::vector<int>{});
    EXPECT_FALSE(hints->highlightCurrentlyActive);
    EXPECT_TRUE(hints->highlightPossibilities.empty());
}

TEST_F(MergeHintsTest, ANewItemThatMakesAPairStartsAPulseWhenNoneRuns) {
    Load({Slot(0, items::kBone2)});
    EXPECT_EQ(PulsingPanels(), std::vector<int>{});
    // The panel passed to the call decides the place, not the panel 0 inside the record.
    ASSERT_TRUE(grid->AddMergeItemToGridOnSpecificPanelId(20, Slot(0, items::kBone2), false, {}));
    FinishAnimations();
    EXPECT_EQ(PulsingPanels(), (std::vector<int>{0, 20}));

    // A second pair waits on the stack while the first pulses.
    ASSERT_TRUE(grid->AddMergeItemToGridOnSpecificPanelId(30, Slot(0, items::kShell0), false, {}));
    ASSERT_TRUE(grid->AddMergeItemToGridOnSpecificPanelId(31, Slot(0, items::kShell0), false, {}));
    EXPECT_EQ(PulsingPanels(), (std::vector<int>{0, 20}));
    EXPECT_EQ(hints->highlightPossibilities.back(), items::kShell0);
    // Selling one of the pulsing pair moves the pulse on.
    grid->DisableMergeItem(ItemOn(20));
    // The bone on panel 0 has lost its partner, so the pulse has to leave it as well and go to the
    // shells waiting on the stack.
    EXPECT_EQ(PulsingPanels(), (std::vector<int>{30, 31}));
}

// `from` and `to` are panel ids; `to` is read only when `from` is not -1.
struct CursorCase {
    const char* name;
    std::vector<PlayerDataMergeItem> board;
    bool tutorialCompleted;
    bool dragging;
    int from;  // -1: no cursor hint
    int to;
};

TEST_F(MergeHintsTest, TheCursorHintRunsAfterTheTutorialForACobwebTargetOrAThirdItem) {
    const std::vector<CursorCase> cases = {
        {"two Unlocked pulse already",
         {Slot(0, items::kBone0), Slot(1, items::kBone0)},
         true,
         false,
         -1,
         -1},
        {"three Unlocked",
         {Slot(0, items::kBone0), Slot(1, items::kBone0), Slot(2, items::kBone0)},
         true,
         false,
         2,
         1},
        {"Unlocked onto Cobweb",
         {Slot(0, items::kBone1), Slot(8, items::kBone1, Lock::Cobweb)},
         true,
         false,
         0,
         8},
        {"tutorial still running",
         {Slot(0, items::kBone1), Slot(8, items::kBone1, Lock::Cobweb)},
         false,
         false,
         -1,
         -1},
        {"a drag is under way",
         {Slot(0, items::kBone1), Slot(8, items::kBone1, Lock::Cobweb)},
         true,
         true,
         -1,
         -1},
        {"no pair", {Slot(0, items::kBone1)}, true, false, -1, -1},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Load(c.board);
        Save().TutorialCompleted = c.tutorialCompleted;
        dragAndDrop->dragInProgress = c.dragging;
        const bool played = hints->PlayExtraHighlight();
        EXPECT_EQ(played, c.from >= 0);
        EXPECT_EQ(cursor->ActiveSelf(), c.from >= 0);
        if (c.from < 0) continue;
        EXPECT_EQ(hints->cursorFrom, ItemOn(c.from));
        EXPECT_EQ(hints->cursorTo, ItemOn(c.to));
        EXPECT_NEAR(cursor->Position().x, ItemOn(c.from)->Object().Position().x, 0.01f);
        // The hand travels to the target and disappears.
        FinishAnimations();
        EXPECT_NEAR(cursor->Position().x, ItemOn(c.to)->Object().Position().x, 0.01f);
        EXPECT_NEAR(cursor->Position().y, ItemOn(c.to)->Object().Position().y, 0.01f);
        EXPECT_FALSE(cursor->ActiveSelf());
    }
}

TEST_F(MergeHintsTest, TheIdleTimerPlaysTheCursorHintAfterEightSecondsWithoutATouch) {
    Load({Slot(0, items::kBone1), Slot(8, items::kBone1, Lock::Cobweb)});
    IdleHintTimer timer;
    timer.mergeGridHighlightManager = hints;
    // Seven seconds are one short of the limit. If the touch did not restart the wait, the first
    // tick of the next loop would reach at least eight and show the cursor too early.
    for (int i = 0; i < 7; ++i) timer.Tick(1.0f, false);
    timer.Tick(0.5f, true);  // a touch starts the wait over
    for (int i = 0; i < 7; ++i) timer.Tick(1.0f, false);
    EXPECT_FALSE(cursor->ActiveSelf());
    timer.Tick(1.0f, false);
    EXPECT_TRUE(cursor->ActiveSelf());
    // Lets the cursor arrive and hide, so that finding it active later proves a new hint and not
    // the old one.
    FinishAnimations();
    // And again after the next eight idle seconds.
    for (int i = 0; i < 7; ++i) timer.Tick(1.0f, false);
    EXPECT_FALSE(cursor->ActiveSelf());
    timer.Tick(1.0f, false);
    EXPECT_TRUE(cursor->ActiveSelf());
    FinishAnimations();

    // A screen over the board holds the hint back.
    bool covered = true;
    // Captures the local by reference, so changing `covered` later takes effect without setting
    // the callback again.
    timer.paused = [&covered] { return covered; };
    for (int i = 0; i < 20; ++i) timer.Tick(1.0f, false);
    EXPECT_FALSE(cursor->ActiveSelf());
    covered = false;
    // Checks that the hint is back by the eighth second, not at which tick it appears.
    for (int i = 0; i < 8; ++i) timer.Tick(1.0f, false);
    EXPECT_TRUE(cursor->ActiveSelf());
}

}  // namespace
}  // namespace wagtide::testing
