// A level-up is a moment: the claim is offered with a call to action, the claim celebrates
// (a burst over the panel, both level badges pop), and without a claim the panel offers a way
// back to the board instead of an empty band. The top bar's badge stays in sight above the panel's
// dimmer while the panel is open.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/startup/GameManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = MainSceneNames;

class LevelUpTest : public MainSceneFixture {
  protected:
    int BurstPieces() const {
        engine::SceneObject* layer = Find(Names::kExperiencePanel).FindChild("Celebration");
        return layer != nullptr ? static_cast<int>(layer->ChildCount()) : -1;
    }
};

TEST_F(LevelUpTest, AFullBarOffersTheClaimAndTheClaimCelebrates) {
    LaunchMainScene();
    Graph().currencyManager->IncreaseExperienceValue(1000);
    Settle();
    ASSERT_TRUE(Shown(Names::kExperiencePanel));
    EXPECT_TRUE(Shown(Names::kClaimLevelButton));
    EXPECT_FALSE(Shown("KeepPlayingButton"));
    EXPECT_EQ(BurstPieces(), 0);

    host->Tap(Find(Names::kClaimLevelButton));
    host->StepFrames(6);
    EXPECT_GT(BurstPieces(), 10) << "the burst flies";
    engine::SceneObject& badge = *Graph().experienceViewManager->nonPopUpBadge;
    EXPECT_NE(badge.Scale().x, 1.0f) << "the top bar's badge pops";
    Settle(2.0);
    EXPECT_EQ(BurstPieces(), 0) << "and is gone";
    EXPECT_NEAR(badge.Scale().x, 1.0f, 1e-3f);
}

TEST_F(LevelUpTest, TheTopBarsLevelBadgeIsDrawnAboveThePopUpsWhileThePanelIsOpen) {
    LaunchMainScene();
    engine::SceneObject& badge = Find(Names::kLevelBadge);
    const int popUps = engine::Canvas::Of(Find(Names::kExperiencePanel))->sortOrder;
    auto lifted = [&] {
        const engine::Canvas* canvas = engine::Canvas::Of(badge);
        return canvas->IsDrawnSeparately() && canvas->sortOrder > popUps;
    };
    EXPECT_FALSE(lifted()) << "on the board the badge is part of the top bar";
    Graph().currencyManager->IncreaseExperienceValue(1000);
    Settle();
    ASSERT_TRUE(Shown(Names::kExperiencePanel));
    EXPECT_TRUE(Shown(Names::kLevelBadge));
    EXPECT_TRUE(lifted()) << "above the panel's dimmer";
    host->Tap(Find(Names::kClaimLevelButton));
    Settle(2.0);
    EXPECT_TRUE(lifted()) << "the claimed level shows on it";
    host->Tap(Find(Names::kExperiencePanelCloseButton));
    Settle();
    ASSERT_FALSE(Shown(Names::kExperiencePanel));
    EXPECT_FALSE(lifted()) << "back under the pop-ups, which cover it";
}

TEST_F(LevelUpTest, WithoutAClaimThePanelOffersAWayBackToTheBoard) {
    LaunchMainScene();
    host->Tap(Find(Names::kLevelBadge));
    Settle();
    ASSERT_TRUE(Shown(Names::kExperiencePanel));
    EXPECT_FALSE(Shown(Names::kClaimLevelButton));
    ASSERT_TRUE(Shown("KeepPlayingButton"));
    EXPECT_EQ(BurstPieces(), 0) << "opening the panel is no level-up";
    host->Tap(Find("KeepPlayingButton"));
    Settle();
    EXPECT_FALSE(Shown(Names::kExperiencePanel));
}

}  // namespace
}  // namespace wagtide::testing
