#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "store/StoreWorld.h"

namespace {

using storetest::StoreWorld;
using wagtide::DailyShopOfferTypes;
using wagtide::PlayerDailyShopOffer;
using wagtide::ShopOptionType;

// The reference points into the live list, so a redraw or reset may change what it shows. Tests
// call this again after each action instead of keeping the result. The list must exist and hold
// slot k, since at() throws past the end.
const PlayerDailyShopOffer& Offer(StoreWorld& w, std::size_t k) {
    return w.record->DailyShopOffers->at(k);
}

// The slot showing the offer drawn from that definition.
std::size_t SlotOf(StoreWorld& w, int definition) {
    for (std::size_t k = 0; k < w.record->DailyShopOffers->size(); ++k)
        if (Offer(w, k).StoreOfferJsonIndex == definition) return k;
    // ADD_FAILURE marks the test failed without stopping it, so slot 0 is returned merely to let
    // the caller carry on.
    ADD_FAILURE() << "no slot for definition " << definition;
    return 0;
}

// A random source that answers from a fixed list (then 0): the draws of one offer are the
// candidate, then the 0..99 currency roll.
class ScriptedRandom final : public engine::Random {
  public:
    explicit ScriptedRandom(std::vector<int> answers) : answers_(std::move(answers)) {}
    int Range(int minInclusive, int maxExclusive) override {
        // Once the list is used up the lower bound is returned, which is 0 for both draws of an
        // offer.
        const int value = next_ < answers_.size() ? answers_[next_++] : minInclusive;
        // The upper bound is exclusive, hence the minus one: an answer of 100 to Range(0, 100)
        // becomes 99. The inner max keeps the high limit from falling below the low one for an
        // empty range such as Range(0, 0), where std::clamp would be undefined.
        return std::clamp(value, minInclusive, std::max(minInclusive, maxExclusive - 1));
    }
    float Range(float a, float) override { return a; }

  private:
    std::vector<int> answers_;
    std::size_t next_ = 0;
};

TEST(DailyOfferDrawTest, TheGemsChanceDecidesTheCurrencyAgainstADrawFrom0To99) {
    struct Case {
        int gemsChance, roll;
        ShopOptionType currency;
        int cost;
    };
    // Gems are chosen when the roll is at most the chance: 30 against 30 gives gems at 3, 31
    // against 30 gives coins at 30. A chance of 0 therefore still wins on a roll of 0, and 99
    // already covers each possible roll.
    const Case cases[] = {{0, 0, ShopOptionType::Gems, 3},    {0, 1, ShopOptionType::Coins, 30},
                          {30, 30, ShopOptionType::Gems, 3},  {30, 31, ShopOptionType::Coins, 30},
                          {100, 99, ShopOptionType::Gems, 3}, {99, 99, ShopOptionType::Gems, 3}};
    for (const Case& c : cases) {
        StoreWorld world;
        world.gameData.storeSettings.DailyShopOffers = {
            StoreWorld::CurrencyOffer(2, {7}, c.gemsChance)};
        // The first answer picks candidate 0, the lone item 7, and the second is the currency
        // roll. The order matters, because the refresher consumes the answers in sequence.
        ScriptedRandom random({0, c.roll});
        wagtide::DailyOfferRefresher refresher;
        refresher.SetDailyOfferRefresher(&world.gameData, &world.save, &random);
        const auto offer = refresher.DrawOffer(0);
        // A fatal check, because the lines below dereference the result.
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->CurrencyType, c.currency) << c.gemsChance << " " << c.roll;
        EXPECT_EQ(offer->CurrencyCost, c.cost) << c.gemsChance << " " << c.roll;
        EXPECT_EQ(offer->ItemId, 7);
        EXPECT_EQ(offer->MaxItemCount, 2);
        EXPECT_EQ(offer->RewardCount, 1);
        EXPECT_EQ(offer->TotalPurchased, 0);
    }
}

TEST(DailyOfferDrawTest, ASeededDayHoldsOneOfferOfEachDefinitionInAShuffledOrder) {
    std::set<std::vector<int>> orders;
    std::set<int> firstItems;
    // The seeds are fixed, so the 40 days are the same on each run and the coverage checks after
    // the loop do not depend on luck.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        StoreWorld world;
        world.random.Reseed(seed);
        world.Load();
        ASSERT_EQ(world.record->DailyShopOffers->size(), 3u);
        std::vector<int> order;
        for (std::size_t k = 0; k < 3; ++k) order.push_back(Offer(world, k).StoreOfferJsonIndex);
        // Sorting a copy tests for a permutation while order keeps the shuffle: {2, 0, 1} sorts to
        // {0, 1, 2}, whereas a repeated definition such as {0, 0, 2} would fail.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2})) << seed;
        orders.insert(order);
        const PlayerDailyShopOffer& first = Offer(world, SlotOf(world, 0));
        EXPECT_EQ(first.MaxItemCount, 3);
        EXPECT_EQ(first.TotalPurchased, 0);
        firstItems.insert(first.ItemId);
        EXPECT_EQ(Offer(world, SlotOf(world, 2)).ShopOfferType, DailyShopOfferTypes::Ad);
    }
    // Three slots have 3! = 6 orders, so a set of six means none is missing.
    EXPECT_EQ(orders.size(), 6u) << "every order of three slots turns up";
    EXPECT_EQ(firstItems, (std::set<int>{10, 11, 12})) << "every candidate turns up";

    // The same seed draws the same day.
    StoreWorld a, b;
    a.random.Reseed(9);
    b.random.Reseed(9);
    a.Load();
    b.Load();
    EXPECT_EQ(*a.record->DailyShopOffers, *b.record->DailyShopOffers);
}

TEST(DailyOfferResetTest, NewOffersAreDrawnAtLocalMidnightInTheDevicesZone) {
    // 2026-03-10 21:59:50 UTC is 23:59:50 two hours east of UTC.
    StoreWorld world(1773179990.0, 2 * 3600);
    // Both balances are stocked so that the purchase below does not hinge on which currency the
    // offer asks for.
    world.record->PlayerCurrentCoins = 1000;
    world.record->PlayerCurrentGems = 1000;
    world.Load();
    const std::int64_t firstDay = world.record->LastShopReset;
    const std::size_t slot = SlotOf(world, 1);
    StoreWorld::Click(world.storeManager.dailyOfferShopOptions[slot]->GetOptionButton());
    // A nonzero count set by hand: it must survive until midnight and then drop to 0, which tells
    // a reset from a value that was never touched.
    world.record->TotalShopGemsEnergyClaim = 2;
    const auto before = *world.record->DailyShopOffers;

    // The clock now reads 23:59:55 local time.
    world.RunSeconds(5);
    EXPECT_EQ(world.record->LastShopReset, firstDay) << "still the same local day";
    EXPECT_EQ(world.record->TotalShopGemsEnergyClaim, 2);

    // Ten more seconds lead to 00:00:05. The reset stamp is expected to be midnight itself,
    // 1773180000, and not the moment at which the change of day was noticed.
    world.RunSeconds(10);
    EXPECT_EQ(world.record->LastShopReset, 1773180000) << "22:00 UTC is local midnight";
    EXPECT_EQ(world.record->TotalShopGemsEnergyClaim, 0);
    for (const PlayerDailyShopOffer& offer : *world.record->DailyShopOffers)
        EXPECT_EQ(offer.TotalPurchased, 0);
    EXPECT_EQ(world.SavedRecord().DailyShopOffers, world.record->DailyShopOffers);
    (void)before;
}

TEST(DailyOfferResetTest, TheSameMomentInUtcIsNotYetMidnight) {
    StoreWorld world(1773179990.0, 0);
    world.Load();
    const auto offers = *world.record->DailyShopOffers;
    // With no offset the clock goes from 21:59:50 to 22:00:20, well short of midnight, so the
    // copied list must still match.
    world.RunSeconds(30);
    EXPECT_EQ(*world.record->DailyShopOffers, offers);
}

TEST(DailyOfferSaleTest, ACurrencyOfferSoldOutIsReplacedByANewDrawOfTheSameDefinition) {
    StoreWorld world;
    world.gameData.storeSettings.DailyShopOffers = {StoreWorld::CurrencyOffer(2, {10, 11}, 100)};
    world.record->PlayerCurrentGems = 100;
    world.Load();
    wagtide::StoreOptionManager& option = *world.storeManager.dailyOfferShopOptions[0];
    StoreWorld::Click(option.GetOptionButton());
    EXPECT_EQ(Offer(world, 0).TotalPurchased, 1);
    EXPECT_EQ(StoreWorld::Text(option.outOfText), "1/2");
    EXPECT_EQ(world.SavedRecord().DailyShopOffers->at(0).TotalPurchased, 1)
        << "on file before the row shows it bought";
    StoreWorld::Click(option.GetOptionButton());
    EXPECT_EQ(world.record->PlayerCurrentGems, 94);
    EXPECT_EQ(world.QueueLength(), 2u);
    EXPECT_EQ(Offer(world, 0).TotalPurchased, 0) << "a new draw";
    EXPECT_EQ(Offer(world, 0).StoreOfferJsonIndex, 0);
    EXPECT_EQ(StoreWorld::Text(option.outOfText), "0/2");
    EXPECT_EQ(world.SavedRecord().DailyShopOffers->at(0), Offer(world, 0))
        << "the new draw is on file when drawn: a restart shows the same offer";
    EXPECT_TRUE(option.Object().ActiveSelf());
}

TEST(DailyOfferSaleTest, TooFewCoinsChangeNothingAndOpenTheTopUp) {
    StoreWorld world;
    // A chance of -1 lies below the lowest roll, so the offer costs 30 coins and the balance of 29
    // is one short.
    world.gameData.storeSettings.DailyShopOffers = {StoreWorld::CurrencyOffer(2, {10}, -1)};
    world.record->PlayerCurrentCoins = 29;
    world.Load();
    StoreWorld::Click(world.storeManager.dailyOfferShopOptions[0]->GetOptionButton());
    EXPECT_EQ(Offer(world, 0).TotalPurchased, 0);
    EXPECT_EQ(world.QueueLength(), 0u);
    EXPECT_EQ(world.record->PlayerCurrentCoins, 29);
    EXPECT_TRUE(world.storeManager.currenciesOnlyPopUp->ActiveSelf());
}

TEST(DailyOfferSaleTest, AnAdvertisementOfferUsedUpDisappearsUntilTheNextDay) {
    StoreWorld world;
    world.gameData.storeSettings.DailyShopOffers = {StoreWorld::AdOffer(1, {30}),
                                                    StoreWorld::AdOffer(1, {31})};
    world.adsService.SetAutoRespond(true);
    world.Load();
    // Whichever button started it, the watched advertisement buys the first advertisement offer.
    const std::size_t second = Offer(world, 0).ItemId == 30 ? 1 : 0;
    StoreWorld::Click(world.storeManager.dailyOfferShopOptions[second]->GetAdOptionButton());
    EXPECT_EQ(Offer(world, 0).TotalPurchased, 1);
    EXPECT_EQ(Offer(world, 1).TotalPurchased, 0);
    EXPECT_FALSE(world.storeManager.dailyOfferShopOptions[0]->Object().ActiveSelf());
    EXPECT_TRUE(world.storeManager.dailyOfferShopOptions[1]->Object().ActiveSelf());
    EXPECT_EQ(world.QueueLength(), 1u);

    // A full day crosses a local midnight whatever the starting time, so the used-up slot gets a
    // new offer and shows again.
    world.RunSeconds(86400);
    EXPECT_TRUE(world.storeManager.dailyOfferShopOptions[0]->Object().ActiveSelf());
}

TEST(DailyOfferSaleTest, AnAdvertisementSkippedHalfwayBuysNothing) {
    StoreWorld world;
    world.adsService.SetAutoRespond(true, engine::AdShowCompletion::Skipped);
    world.Load();
    const std::size_t slot = SlotOf(world, 2);
    StoreWorld::Click(world.storeManager.dailyOfferShopOptions[slot]->GetAdOptionButton());
    // One show proves that the button did start the advertisement, so the missing purchase comes
    // from the skip.
    EXPECT_EQ(world.adsService.ShowCount(world.ads.dailyDealPurchaseAdPlacementId), 1);
    EXPECT_EQ(Offer(world, slot).TotalPurchased, 0);
    EXPECT_EQ(world.QueueLength(), 0u);
}

TEST(DailyOfferSaleTest, AnOfferAllowingNoneADayIsHiddenAndTheStoreDoesNotHang) {
    // With a limit of 0 or less an offer is sold out at zero purchases, and drawing the same
    // definition again cannot help. A redraw repeated until something is left would never end, so
    // Load returning is part of the test.
    for (const int max : {0, -2}) {
        {
            StoreWorld world;
            world.gameData.storeSettings.DailyShopOffers = {StoreWorld::CurrencyOffer(max, {10}),
                                                            StoreWorld::CurrencyOffer(1, {11})};
            world.Load();
            const std::size_t slot =
                world.record->DailyShopOffers->at(0).StoreOfferJsonIndex == 0 ? 0 : 1;
            EXPECT_FALSE(world.storeManager.dailyOfferShopOptions[slot]->Object().ActiveSelf());
            EXPECT_TRUE(world.storeManager.dailyOfferShopOptions[1 - slot]->Object().ActiveSelf());
            // Raises the event directly, without the button, to show that hiding the row is not
            // the sole thing that stops the sale.
            world.storeManager.dailyOfferShopOptions[slot]->InvokeStoreOptionClickedEvent();
            EXPECT_EQ(world.QueueLength(), 0u) << max;
        }
    }
}

TEST(DailyOfferListTest, TheSavedListFollowsTheCatalogueCount) {
    StoreWorld world;
    world.record->DailyShopOffers = std::vector<PlayerDailyShopOffer>(5);
    // Marks today's reset as done, so that Load adjusts the saved list instead of drawing a new
    // day, which would give three offers anyway.
    world.record->LastShopReset = world.clock.LocalMidnight();
    world.Load();
    EXPECT_EQ(world.record->DailyShopOffers->size(), 3u) << "the offers past the catalogue go";

    StoreWorld grown;
    grown.record->DailyShopOffers = std::vector<PlayerDailyShopOffer>(1);
    grown.record->LastShopReset = grown.clock.LocalMidnight();
    grown.Load();
    ASSERT_EQ(grown.record->DailyShopOffers->size(), 3u);
    // The empty appended offers count as sold out and are drawn from the first definition.
    EXPECT_EQ(Offer(grown, 2).StoreOfferJsonIndex, 0);
    // A limit of 3 is what the first definition carries, so the slot was really drawn and not left
    // empty.
    EXPECT_EQ(Offer(grown, 2).MaxItemCount, 3);
}

}  // namespace

TEST(DailyOfferAdTest, AWatchedDealAdBuysTheFirstAdOfferWithAPurchaseLeft) {
    StoreWorld world;
    world.Load();
    // Two advertisement offers today; the first is used up.
    auto& offers = *world.record->DailyShopOffers;
    for (auto& offer : offers) {
        offer.ShopOfferType = DailyShopOfferTypes::Ad;
        offer.MaxItemCount = 1;
        offer.TotalPurchased = 0;
    }
    offers[0].TotalPurchased = 1;
    const std::size_t queued = world.QueueLength();
    // Calls the completion step directly, with no advertisement shown. Slot 0 has 1 of 1 used and
    // is passed over, so slot 1 goes from 0 to 1.
    world.storeManager.DailyShopOfferAdCompleted();
    EXPECT_EQ(offers[0].TotalPurchased, 1);
    EXPECT_EQ(offers[1].TotalPurchased, 1) << "the next offer with a purchase left is bought";
    EXPECT_EQ(world.QueueLength(), queued + 1);
    EXPECT_EQ(world.SavedRecord().DailyShopOffers->at(1).TotalPurchased, 1);
}
