#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ProgressionWorld.h"
#include "engine/core/Log.h"
#include "game/catalogue/Enums.h"

namespace {

using namespace wagtide;
using progressiontest::ProgressionWorld;

// The three balances differ, so a counter wired to the wrong one shows up. Energy starts exactly
// at its cap of 100, where the countdown is hidden and a spend of 1 brings it out.
class CurrencyManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.record->PlayerCurrentGems = 25;
        world.record->PlayerCurrentCoins = 40;
        world.record->PlayerCurrentEnergy = 100;
        world.Load();
    }

    ProgressionWorld world;
    engine::LogCapture log;
};

TEST_F(CurrencyManagerTest, LoadShowsTheSavedBalancesAndHidesTheCountdownAtFullEnergy) {
    EXPECT_EQ(world.topBar.currency.gemsText->Text(), "25");
    EXPECT_EQ(world.topBar.currency.coinsText->Text(), "40");
    EXPECT_EQ(world.topBar.currency.energyText->Text(), "100");
    EXPECT_FALSE(world.topBar.currency.energyCountdownTextHolder->ActiveSelf());
}

// One currency reduced to what the spending rules need, so gems, coins and energy go through the
// same loops. The accessors are functions taking the record or view because the table is shared
// while each test has its own world.
struct SpendCase {
    const char* name;
    std::function<bool(CurrencyManager&, int)> spend;
    std::function<int(const JsonPlayerData&)> balance;
    std::function<engine::Label*(CurrencyViewManager&)> counter;
    const char* topUpLine;
};

// The counter's panel punches sideways and settles back where it rests.
void ExpectShakeBackToRest(engine::SceneObject& panel) {
    // This position is taken as the rest, so the shake may have been started by now but not yet
    // advanced.
    const engine::Vec2 rest = panel.LocalPosition();
    engine::Tweens().Update(0.0f);
    // 0.05 seconds in, the panel must be off its rest; after 0.55 seconds in total the shake must
    // be over.
    engine::Tweens().Update(0.05f);
    EXPECT_NE(panel.LocalPosition(), rest) << "the counter shakes";
    engine::Tweens().Update(0.5f);
    EXPECT_EQ(panel.LocalPosition(), rest);
}

const SpendCase kSpendCases[] = {
    {"gems", [](CurrencyManager& c, int v) { return c.DecreaseGemsValue(v); },
     [](const JsonPlayerData& r) { return r.PlayerCurrentGems; },
     [](CurrencyViewManager& v) { return v.gemsText; },
     "no store and no pop-up to offer more currency; the request is only logged"},
    {"coins", [](CurrencyManager& c, int v) { return c.DecreaseCoinsValue(v); },
     [](const JsonPlayerData& r) { return r.PlayerCurrentCoins; },
     [](CurrencyViewManager& v) { return v.coinsText; },
     "no store and no pop-up to offer more currency; the request is only logged"},
    {"energy", [](CurrencyManager& c, int v) { return c.DecreaseEnergyValue(v); },
     [](const JsonPlayerData& r) { return r.PlayerCurrentEnergy; },
     [](CurrencyViewManager& v) { return v.energyText; },
     "no store and no pop-up to offer more energy; the request is only logged"},
};

TEST_F(CurrencyManagerTest, SpendingTheWholeBalanceSucceedsAndOneMoreIsAShortfall) {
    for (const SpendCase& c : kSpendCases) {
        SCOPED_TRACE(c.name);
        const int balance = c.balance(*world.record);

        // Needed for each case: the line logged for gems would otherwise be counted again for
        // coins.
        log.Clear();
        // The shortfall comes first, so that the full balance is still there to spend afterwards.
        // For gems, 26 is refused and leaves 25, then 25 is accepted and leaves 0.
        EXPECT_FALSE(c.spend(world.currency, balance + 1));
        EXPECT_EQ(c.balance(*world.record), balance) << "a failed spend changes nothing";
        EXPECT_EQ(c.counter(world.topBar.currency)->Text(), std::to_string(balance));
        EXPECT_EQ(log.Count(c.topUpLine), 1) << "the shortfall offers a top-up";
        ExpectShakeBackToRest(c.counter(world.topBar.currency)->Object());

        log.Clear();
        EXPECT_TRUE(c.spend(world.currency, balance));
        EXPECT_EQ(c.balance(*world.record), 0);
        EXPECT_EQ(c.counter(world.topBar.currency)->Text(), "0");
        EXPECT_EQ(log.Count(c.topUpLine), 0);
    }
    // The list is not cleared in the loop, so this covers the failed and the successful spends of
    // all three currencies.
    EXPECT_TRUE(world.sounds.played.empty()) << "spending plays no sound";
}

TEST_F(CurrencyManagerTest, NegativeAmountsAreRefusedAndCannotAddToABalance) {
    for (const SpendCase& c : kSpendCases) {
        SCOPED_TRACE(c.name);
        const int balance = c.balance(*world.record);
        log.Clear();
        // Plain subtraction would turn this into a gain: 25 gems minus -15 would give 40.
        EXPECT_FALSE(c.spend(world.currency, -15));
        EXPECT_EQ(c.balance(*world.record), balance);
        EXPECT_TRUE(log.ContainsError("refused to spend a negative amount"));
        EXPECT_EQ(log.Count(c.topUpLine), 0) << "a refusal is not a shortfall";
    }
    // A map quest is paid in gems, so this reaches the same refusal by another route, and it works
    // without a puppy in the record.
    EXPECT_FALSE(world.currency.DecreasePuppyCurrencyValue(-3, QuestType::Map));
    EXPECT_EQ(world.record->PlayerCurrentGems, 25);
}

TEST_F(CurrencyManagerTest, ACounterTicksUpToARiseWhileTheCurrencyHasItAtOnce) {
    auto& view = world.topBar.currency;
    view.tickSeconds = 0.5f;
    view.tickDelaySeconds = 0.25f;
    auto shown = [&view] { return std::stoi(view.coinsText->Text()); };
    world.currency.IncreaseCoinsValue(60);
    EXPECT_EQ(world.record->PlayerCurrentCoins, 100) << "the rules never wait for the label";
    engine::Tweens().Update(0.0f);
    EXPECT_EQ(shown(), 40) << "the label waits for the flying reward";
    engine::Tweens().Update(0.25f);
    engine::Tweens().Update(0.2f);
    EXPECT_GT(shown(), 40);
    EXPECT_LT(shown(), 100);
    // A second rise during the tick goes on from where the label is, to the new total.
    world.currency.IncreaseCoinsValue(10);
    const int during = shown();
    for (int frame = 0; frame < 60; ++frame) engine::Tweens().Update(1.0f / 60);
    EXPECT_GE(shown(), during);
    EXPECT_EQ(view.coinsText->Text(), "110");
    // A fall shows at once.
    ASSERT_TRUE(world.currency.DecreaseCoinsValue(30));
    EXPECT_EQ(view.coinsText->Text(), "80");
}

TEST_F(CurrencyManagerTest, GainsPlayTheirSoundAndRedrawTheCounterWithoutBounds) {
    world.currency.IncreaseGemsValue(5);
    // A gain of zero is silent, which is why the expected sounds hold nothing for coins.
    world.currency.IncreaseCoinsValue(0);
    world.currency.IncreaseEnergyValue(20);
    EXPECT_EQ(world.sounds.played, (std::vector<std::string>{"gem", "energy"}));
    EXPECT_EQ(world.topBar.currency.gemsText->Text(), "30");
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 120) << "gains are not clamped at the cap";
    EXPECT_EQ(world.topBar.currency.energyText->Text(), "120");
    EXPECT_FALSE(world.topBar.currency.energyCountdownTextHolder->ActiveSelf());
}

TEST_F(CurrencyManagerTest, LeavingTheEnergyCapRestartsTheReplenishClockFromAWholePeriod) {
    world.record->LastEnergyCheck = world.Now() - 5000;
    world.clock.Advance(42);
    world.time.energyTime = 17;  // left over from the last time energy was below the cap

    ASSERT_TRUE(world.currency.DecreaseEnergyValue(1));
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 99);
    EXPECT_EQ(world.record->LastEnergyCheck, world.Now());
    EXPECT_EQ(world.time.energyTime, 300);
    EXPECT_TRUE(world.topBar.currency.energyCountdownTextHolder->ActiveSelf());
    EXPECT_EQ(world.topBar.currency.energyCountdownText->Text(), "5:00")
        << "the countdown shows its time with the pill, before the next tick";
}

// The clock restarts on the step from the cap to below it. Going from 101 to 100 ends at the cap,
// so the stamp has to stay as it was.
TEST_F(CurrencyManagerTest, SpendingAboveTheCapLeavesTheReplenishClockAlone) {
    world.currency.SetEnergyValue(101);
    // Read after SetEnergyValue, so whatever that call does to the stamp does not matter. The
    // advance by 60 then makes a rewritten stamp differ from this one.
    const std::int64_t lastCheck = world.record->LastEnergyCheck;
    world.clock.Advance(60);
    ASSERT_TRUE(world.currency.DecreaseEnergyValue(1));
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 100);
    EXPECT_EQ(world.record->LastEnergyCheck, lastCheck);
    EXPECT_FALSE(world.topBar.currency.energyCountdownTextHolder->ActiveSelf());
}

TEST_F(CurrencyManagerTest, AnEnergyRewardOverTheCapHidesTheCountdown) {
    // At 99 the countdown is showing, so hiding it at 99 + 6 = 105 is a real change and not just
    // the starting state.
    world.currency.SetEnergyValue(99);
    EXPECT_TRUE(world.topBar.currency.energyCountdownTextHolder->ActiveSelf());
    world.currency.IncreaseEnergyValue(6);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 105);
    EXPECT_FALSE(world.topBar.currency.energyCountdownTextHolder->ActiveSelf());
}

TEST_F(CurrencyManagerTest, AGainDuringAShakeDoesNotMoveTheRestPosition) {
    engine::SceneObject& panel = *world.topBar.currency.gemsPanel;
    const engine::Vec2 rest = panel.LocalPosition();
    EXPECT_FALSE(world.currency.DecreaseGemsValue(100));
    engine::Tweens().Update(0.0f);
    engine::Tweens().Update(0.05f);
    // The gain arrives while the panel is displaced. If that spot were taken as the new rest, the
    // panel would settle there and drift a little further with each interrupted shake.
    world.currency.IncreaseGemsValue(1);
    engine::Tweens().Update(0.5f);
    // With 26 gems this still falls short, so a second shake starts and must end where the first
    // one began.
    EXPECT_FALSE(world.currency.DecreaseGemsValue(100));
    engine::Tweens().Update(0.0f);
    engine::Tweens().Update(0.5f);
    EXPECT_EQ(panel.LocalPosition(), rest);
}

TEST_F(CurrencyManagerTest, NoEnergyOffersTheEnergyTopUpOnly) {
    world.currency.NoEnergy();
    EXPECT_EQ(log.Count("no store and no pop-up to offer more energy; the request is only logged"),
              1);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 100);
}

// Adds one puppy with 5 heart, 6 mind and 7 body points, all different so that a spend from the
// wrong kind shows.
class PuppyPointsTest : public CurrencyManagerTest {
  protected:
    void SetUp() override {
        world.save.AddPlayerPuppy(0, "Biscuit", PuppyType::Player);
        world.save.AddPlayerPuppyHeart(0, 5);
        world.save.AddPlayerPuppyMind(0, 6);
        world.save.AddPlayerPuppyBody(0, 7);
        // Comes last because the base SetUp runs world.Load(), and the puppy has to be in the
        // record by then.
        CurrencyManagerTest::SetUp();
    }
    // Reads the first puppy, so the list must not be empty.
    const PlayerPuppy& Puppy() const { return world.record->PlayerPuppies->front(); }
};

TEST_F(PuppyPointsTest, EachQuestTypeSpendsItsOwnPointsAndMapOrNoneSpendGems) {
    EXPECT_TRUE(world.currency.DecreasePuppyCurrencyValue(5, QuestType::Heart));
    EXPECT_TRUE(world.currency.DecreasePuppyCurrencyValue(2, QuestType::Mind));
    EXPECT_TRUE(world.currency.DecreasePuppyCurrencyValue(7, QuestType::Body));
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 0);
    EXPECT_EQ(Puppy().puppyCurrentMindPoints, 4);
    EXPECT_EQ(Puppy().puppyCurrentBodyPoints, 0);
    EXPECT_TRUE(log.Contains("decrease by Heart"));

    // Together these use up the 25 gems exactly: 10 leaves 15, and 15 leaves 0.
    EXPECT_TRUE(world.currency.DecreasePuppyCurrencyValue(10, QuestType::Map));
    EXPECT_TRUE(world.currency.DecreasePuppyCurrencyValue(15, QuestType::None));
    EXPECT_EQ(world.record->PlayerCurrentGems, 0);
}

TEST_F(PuppyPointsTest, TooFewPointsOpenThePointsPopUpForThatTypeAndSpendNothing) {
    EXPECT_FALSE(world.currency.DecreasePuppyCurrencyValue(6, QuestType::Heart));
    EXPECT_EQ(Puppy().puppyCurrentHeartPoints, 5);
    EXPECT_EQ(log.Count("no pop-up to offer more puppy points; the request is only logged: Heart"),
              1);

    EXPECT_FALSE(world.currency.DecreasePuppyCurrencyValue(26, QuestType::None));
    EXPECT_EQ(world.record->PlayerCurrentGems, 25);
    EXPECT_EQ(
        log.Count("no store and no pop-up to offer more currency; the request is only logged"), 1);
}

// Stands outside the fixture because the pop-ups are attached before world.Load(), which the
// fixture has already run when a test body starts.
TEST(PuppyPointsPopUpTest, TooFewPointsShowThePointsPopUpOfThatType) {
    ProgressionWorld world;
    world.save.AddPlayerPuppy(0, "Biscuit", PuppyType::Player);
    world.save.AddPlayerPuppyBody(0, 3);
    PopUpManager popUps;
    popUps.popUpCanvas = engine::SceneObject::Create("pop-up");
    // Starts hidden, so IsShown() below proves that the failed spend opened it.
    popUps.popUpCanvas->SetActive(false);
    popUps.popUpText = popUps.popUpCanvas->CreateChild("text")->AddComponent<engine::Label>();
    popUps.popUpImage = popUps.popUpCanvas->CreateChild("image")->AddComponent<engine::Image>();
    world.popUps = &popUps;
    world.Load();

    EXPECT_FALSE(world.currency.DecreasePuppyCurrencyValue(4, QuestType::Body));
    EXPECT_TRUE(popUps.IsShown());
    // Compared with the body picture, so a pop-up opened for another kind of points fails here.
    EXPECT_EQ(popUps.Picture(), popUps.bodyImage);
    EXPECT_EQ(world.record->PlayerPuppies->front().puppyCurrentBodyPoints, 3);
}

TEST(NoEnergyPopUpTest, WithoutAStoreTheShortfallShakesTheCounterAndSaysWhatIsMissing) {
    ProgressionWorld world;
    world.record->PlayerCurrentEnergy = 0;
    PopUpManager popUps;
    popUps.popUpCanvas = engine::SceneObject::Create("pop-up");
    popUps.popUpCanvas->SetActive(false);
    popUps.popUpText = popUps.popUpCanvas->CreateChild("text")->AddComponent<engine::Label>();
    popUps.popUpImage = popUps.popUpCanvas->CreateChild("image")->AddComponent<engine::Image>();
    world.popUps = &popUps;
    world.Load();

    // One call has to do both: open the pop-up with the energy picture and start the shake of the
    // energy panel.
    world.currency.NoEnergy();
    EXPECT_TRUE(popUps.IsShown());
    EXPECT_EQ(popUps.Picture(), "energy");
    ExpectShakeBackToRest(*world.topBar.currency.energyPanel);
}

TEST_F(PuppyPointsTest, AQuestTypeOutsideTheEnumerationIsAnArgumentError) {
    // The cast yields a value with no enumerator. It must throw and not slip into the gem spend
    // that None and Map use.
    EXPECT_THROW(world.currency.DecreasePuppyCurrencyValue(1, static_cast<QuestType>(9)),
                 std::out_of_range);
}

TEST_F(CurrencyManagerTest, PuppyPointsWithoutAPuppyAreAShortfallNotACrash) {
    // This fixture adds no puppy, so the call has to notice the missing puppy before reading any
    // points; it returns false and logs an error.
    EXPECT_FALSE(world.currency.DecreasePuppyCurrencyValue(1, QuestType::Heart));
    EXPECT_TRUE(log.ContainsError("no puppy"));
}

TEST_F(CurrencyManagerTest, RewardsFlyToTheirCounterAndExperienceToTheLevelBadge) {
    const auto& view = world.topBar.currency;
    EXPECT_EQ(world.currency.GetCurrencyPosition(ConsumableType::Coins),
              view.coinsPanel->Position());
    EXPECT_EQ(world.currency.GetCurrencyPosition(ConsumableType::Gems), view.gemsPanel->Position());
    EXPECT_EQ(world.currency.GetCurrencyPosition(ConsumableType::Energy),
              view.energyPanel->Position());
    // None shares the energy panel as its target instead of being an error.
    EXPECT_EQ(world.currency.GetCurrencyPosition(ConsumableType::None),
              view.energyPanel->Position());
    // Experience has no counter among the currencies, so its position comes from the other part of
    // the top bar.
    EXPECT_EQ(world.currency.GetCurrencyPosition(ConsumableType::Xp),
              world.topBar.experience.nonPopUpBadge->Position());
    // A real enumerator can lack a target as well, and it is treated like the out-of-range value
    // below.
    EXPECT_THROW(world.currency.GetCurrencyPosition(ConsumableType::TimeSpeedup),
                 std::out_of_range);
    EXPECT_THROW(world.currency.GetCurrencyPosition(static_cast<ConsumableType>(17)),
                 std::out_of_range);
}

TEST(EnergyCountdownFormatTest, MinutesThenTwoDigitSeconds) {
    // 125 seconds are 2 minutes and 5 seconds, shown as 2:05. Seconds are padded to two digits, as
    // in 0:09, while minutes are not padded and may grow to two digits, as in 10:00.
    const std::pair<int, const char*> cases[] = {{125, "2:05"}, {59, "0:59"},  {600, "10:00"},
                                                 {0, "0:00"},   {200, "3:20"}, {9, "0:09"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(CurrencyViewManager::FormatCountdown(seconds), shown) << seconds;
    }
}

// The counters and the level badge may be asked for their place, and the energy countdown set,
// before the main scene hands the currencies their links: they answer nothing and show nothing.
TEST(CurrencyManagerBeforeLoadTest, AskedBeforeTheLinksArriveTheManagersDoNothing) {
    engine::LogCapture log;
    CurrencyManager currency;
    ExperienceManager experience;
    for (ConsumableType type :
         {ConsumableType::Coins, ConsumableType::Energy, ConsumableType::Gems, ConsumableType::Xp})
        EXPECT_EQ(currency.GetCurrencyPosition(type), engine::Vec2{});
    currency.SetEnergyCooldownTime(30);
    currency.NoEnergy();
    EXPECT_EQ(experience.GetExperiencePanelBadgePosition(), engine::Vec2{});
    experience.SetExperienceBadgeMap(true);
    experience.SetExperienceBadgePuppyScreen(true);
}

}  // namespace
