/*
 * Puts the presentation kit's counters and progress bars in place of the plain labels and images
 * of the world's top bar and runs the same managers on them. The fixture swaps the widgets in
 * before a test calls Load, so the first values already go to the kit. Shakes and fills are
 * tweens, so the tests step the tween manager by hand and look at the widgets in between.
 */
#include <gtest/gtest.h>

#include "ProgressionWorld.h"
#include "game/ui/UiCounter.h"
#include "game/ui/UiProgressBar.h"

namespace {

using namespace wagtide;
using progressiontest::ProgressionWorld;

// The top bar made of the presentation kit's counters and bars.
class KitViewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject* bar = engine::SceneObject::Create("top bar");
        bar->SetSize({1080, 200});
        gems = MakeCounter(bar, "Gems", "gem", 0);
        coins = MakeCounter(bar, "Coins", "coin", 0);
        energy = MakeCounter(bar, "Energy", "energy", 0);
        // The label sits on the holder itself, so asking the label's object whether it is active
        // tells whether the countdown is shown.
        engine::SceneObject* holder = energy.root->CreateChild("Countdown");
        countdown = holder->AddComponent<engine::Label>();
        world.topBar.currency.UseCounters(gems, coins, energy, holder, countdown);
        badgeBar = MakeProgressBar(bar, "Badge bar", {160, 30}, engine::Color::Hex(0x7BC96F));
        panelBar = MakeProgressBar(bar, "Panel bar", {600, 60}, engine::Color::Hex(0x7BC96F));
        world.topBar.experience.UseProgressBars(badgeBar, panelBar);
    }

    // The views keep raw pointers to scene objects, which are cleared when the world's top bar is
    // destroyed. Declared after the world, the views are gone before that happens.
    ProgressionWorld world;
    CounterView gems, coins, energy;
    engine::Label* countdown = nullptr;
    ProgressBarView badgeBar, panelBar;
};

TEST_F(KitViewsTest, CountersShowPlainDecimalsAndTheCountdownBelowTheCap) {
    world.record->PlayerCurrentCoins = 12345;
    world.record->PlayerCurrentEnergy = 80;
    world.Load();
    EXPECT_EQ(coins.value->Text(), "12345") << "no digit grouping";
    EXPECT_EQ(energy.value->Text(), "80");
    EXPECT_TRUE(countdown->Object().ActiveSelf());
    // A refill takes 300 s, and the first text shown is already one second down.
    EXPECT_EQ(countdown->Text(), "4:59");
    // The position must come from the kit counter's root, not from the plain coins panel that the
    // top bar placed at first.
    EXPECT_EQ(world.currency.GetCurrencyPosition(ConsumableType::Coins), coins.root->Position());
}

TEST_F(KitViewsTest, AShortfallShakesTheKitCounter) {
    world.Load();
    const engine::Vec2 rest = gems.root->LocalPosition();
    // The spend is refused because there is not even one gem, and that refusal starts the shake.
    EXPECT_FALSE(world.currency.DecreaseGemsValue(1));
    engine::Tweens().Update(0.0f);
    engine::Tweens().Update(0.05f);
    EXPECT_NE(gems.root->LocalPosition(), rest);
    engine::Tweens().Update(0.5f);
    // An exact comparison: the shake has to end where it began, or repeated shortfalls would
    // slowly move the counter away from its place.
    EXPECT_EQ(gems.root->LocalPosition(), rest);
}

TEST_F(KitViewsTest, TheKitBarsFillTowardsTheProgress) {
    world.record->PlayerCurrentExperience = 5;
    world.Load();
    // Taken after Load but before any tween update, so it is the width from before the fill starts
    // to grow.
    const float emptyWidth = badgeBar.fill->Object().Size().x;
    world.experience.ShowExperiencePanel();
    engine::Tweens().Update(0.0f);
    engine::Tweens().Update(0.3f);
    // 5 of the 10 needed for level 0. The reported progress alone could be right while the picture
    // stayed the same, so the width of the fill is compared as well.
    EXPECT_FLOAT_EQ(world.topBar.experience.nonPopUpBadgeProgressBar.Progress(), 0.5f);
    EXPECT_GT(badgeBar.fill->Object().Size().x, emptyWidth) << "the fill itself grew";
    EXPECT_FLOAT_EQ(world.topBar.experience.experiencePanelProgressBar.Progress(), 0.5f);
}

}  // namespace
