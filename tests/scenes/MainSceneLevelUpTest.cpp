// A level-up is a moment: the claim is offered with a call to action, the claim celebrates
// (a burst over the panel, both level badges pop), and without a claim the panel offers a way
// back to the board instead of an empty band.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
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
