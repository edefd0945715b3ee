#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/store/StoreNames.h"
#include "store/StoreWorld.h"

namespace {

using storetest::StoreWorld;
using wagtide::ShopOptionType;
using wagtide::StoreManager;

// Option 0 of the energy row is the one paid with gems and option 1 the advertisement. The options
// exist after Load; before that, at() would throw.
wagtide::StoreOptionManager& EnergyGemOption(StoreWorld& w) {
    return *w.storeManager.energyOptions.at(0);
}

void BuyEnergy(StoreWorld& w) {
    StoreWorld::Click(EnergyGemOption(w).GetOptionButton());
}

TEST(StorePricesTest, EnergyForGemsCostsFiveThenTenTimesTheDaysPurchases) {
    struct Case {
        int purchasesToday;
        int price;
    };
    // From the first purchase on the price is ten times the count, so 3 purchases give 30. Zero is
    // the special case, since 10 * 0 would make the energy free.
    for (const Case c : {Case{0, 5}, Case{1, 10}, Case{2, 20}, Case{3, 30}, Case{7, 70}})
        EXPECT_EQ(StoreManager::EnergyGemPrice(c.purchasesToday), c.price) << c.purchasesToday;
}

TEST(StoreManagerTest, BuyingEnergyStepsThePriceAndTheDayResetBringsItBack) {
    // Three hours west of UTC, the local day ends at 03:00 UTC.
    StoreWorld world(1767236400.0 - 10, -3 * 3600);
    world.record->PlayerCurrentGems = 100;
    world.record->PlayerCurrentEnergy = 0;
    world.Load();
    struct Step {
        int gemsAfter, energyAfter;
        std::string nextPrice;
    };
    // The prices paid are 5, 10 and 20, so 100 gems fall to 95, 85 and 65, while each purchase
    // adds 100 energy. The last column is the price shown for the following purchase.
    const Step steps[] = {{95, 100, "10"}, {85, 200, "20"}, {65, 300, "30"}};
    for (const Step& step : steps) {
        BuyEnergy(world);
        EXPECT_EQ(world.record->PlayerCurrentGems, step.gemsAfter);
        EXPECT_EQ(world.record->PlayerCurrentEnergy, step.energyAfter);
        EXPECT_EQ(StoreWorld::Text(EnergyGemOption(world).purchaseCost), step.nextPrice);
        // On file before the row shows the new price.
        EXPECT_EQ(world.SavedRecord().PlayerCurrentGems, step.gemsAfter);
    }
    EXPECT_EQ(world.record->TotalShopGemsEnergyClaim, 3);

    // Eleven seconds end one second past local midnight. The row must return to 5 by itself,
    // without a click or another Load.
    world.RunSeconds(11);
    EXPECT_EQ(world.record->TotalShopGemsEnergyClaim, 0);
    EXPECT_EQ(StoreWorld::Text(EnergyGemOption(world).purchaseCost), "5");
}

TEST(StoreManagerTest, TooFewGemsForEnergyOpensTheCurrenciesTopUpAndChangesNothing) {
    StoreWorld world;
    // One gem short of the first price, 5, which tests the edge of the balance check.
    world.record->PlayerCurrentGems = 4;
    // A nonzero start, so that energy being cleared would be noticed as well as energy being
    // added.
    world.record->PlayerCurrentEnergy = 7;
    world.Load();
    BuyEnergy(world);
    EXPECT_EQ(world.record->PlayerCurrentGems, 4);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 7);
    EXPECT_EQ(world.record->TotalShopGemsEnergyClaim, 0);
    EXPECT_TRUE(world.storeManager.currenciesOnlyPopUp->ActiveSelf());
    EXPECT_EQ(world.storeManager.lastOpenedShop, world.storeManager.currenciesOnlyPopUp);
}

TEST(StoreManagerTest, AGemShortfallOfAScreenAboveTheStoreOpensTheTopUpAboveThatScreen) {
    StoreWorld world;
    world.record->PlayerCurrentGems = 2;
    world.Load();
    // A screen built after the store on the same layer, as the tool shed's is.
    engine::SceneObject* shed = world.layer->CreateChild("ToolShedScreen");
    EXPECT_FALSE(world.currency.DecreaseGemsValue(30)) << "the shed's gem upgrade";
    ASSERT_TRUE(world.storeManager.currenciesOnlyPopUp->ActiveSelf());
    EXPECT_GT(world.storeManager.currenciesOnlyPopUp->SiblingIndex(), shed->SiblingIndex());
    EXPECT_EQ(world.record->PlayerCurrentGems, 2);
}

TEST(StoreManagerTest, ATopUpOpenedFromTheStoreTakesItsPlace) {
    StoreWorld world;
    world.record->PlayerCurrentGems = 0;
    world.Load();
    // The main store has to be open first, because the point is what happens to it when the failed
    // purchase opens another pop-up.
    world.storeManager.OpenMainShop();
    BuyEnergy(world);
    // Lets the store's closing run its course before visibility is checked.
    world.RunSeconds(1);
    EXPECT_FALSE(world.storeManager.mainStorePopUp->ActiveSelf())
        << "no store is left showing without its sections";
    EXPECT_TRUE(world.storeManager.currenciesOnlyPopUp->ActiveSelf());
}

// Rows of at most three, filled evenly: a fourth pack shares a row instead of sitting alone.
TEST(StoreManagerTest, TheStoreIsBuiltInSectionsAndRowsOfAtMostThree) {
    struct Case {
        int gemProducts;
        std::vector<std::size_t> rows;
    };
    for (const Case& c : {Case{1, {1}}, Case{3, {3}}, Case{4, {2, 2}}, Case{7, {3, 2, 2}}}) {
        StoreWorld world;
        auto& gems = world.gameData.storeSettings.StoreIapPurchaseOptions[0].StorePurchaseOptions;
        gems.resize(static_cast<std::size_t>(c.gemProducts), gems[0]);
        world.Load();
        ASSERT_EQ(world.storeManager.gemsSections.size(), 1u);
        engine::SceneObject* rows = world.storeManager.gemsSections[0]->storeRowHolder;
        ASSERT_EQ(rows->ChildCount(), c.rows.size()) << c.gemProducts;
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(rows->Child(r)->ChildCount(), c.rows[r]) << c.gemProducts << " row " << r;
        EXPECT_EQ(world.storeManager.gemOptions.size(), static_cast<std::size_t>(c.gemProducts));
        // Pack pictures grow with the pack; a pack past the last picture reuses it.
        const auto& last = world.storeManager.gemOptions.back()->itemRewarded->Picture();
        EXPECT_EQ(last, c.gemProducts >= 4 ? "store_gems_4"
                                           : "store_gems_" + std::to_string(c.gemProducts));
    }
}

TEST(StoreManagerTest, SectionsCarryTheirTitlesAndTheEnergyRowHasGemsAndAnAdvertisement) {
    StoreWorld world;
    world.Load();
    const auto& store = world.storeManager;
    ASSERT_EQ(store.energySections.size(), 1u);
    ASSERT_EQ(store.dailyOfferSections.size(), 1u);
    ASSERT_EQ(store.coinsSections.size(), 1u);
    EXPECT_EQ(store.energySections[0]->TitleTerm(), "GENERAL/store_subheader1");
    EXPECT_EQ(store.dailyOfferSections[0]->TitleTerm(), "GENERAL/store_subheader2");
    EXPECT_EQ(store.gemsSections[0]->TitleTerm(), "GENERAL/store_subheader3");
    EXPECT_EQ(store.coinsSections[0]->TitleTerm(), "GENERAL/store_subheader4");
    ASSERT_EQ(store.energyOptions.size(), 2u);
    EXPECT_TRUE(store.energyOptions[0]->GetOptionButton()->Object().ActiveSelf());
    EXPECT_FALSE(store.energyOptions[0]->GetAdOptionButton()->Object().ActiveSelf());
    EXPECT_FALSE(store.energyOptions[1]->GetOptionButton()->Object().ActiveSelf());
    EXPECT_TRUE(store.energyOptions[1]->GetAdOptionButton()->Object().ActiveSelf());
    EXPECT_EQ(store.dailyOfferShopOptions.size(), 3u);
    // The packs' amounts come from the catalogue; their prices wait for the purchase service,
    // with a neutral placeholder meanwhile (never a made-up number).
    EXPECT_EQ(StoreWorld::Text(store.gemOptions[1]->purchaseValueRewarded), "150");
    EXPECT_EQ(StoreWorld::Text(store.gemOptions[1]->purchaseCost), "\u2026");
    EXPECT_EQ(StoreWorld::Text(store.coinOptions[0]->purchaseValueRewarded), "600");
}

TEST(StoreManagerTest, PacksShowTheServicesPricesAndATapBuysThroughIt) {
    StoreWorld world;
    world.purchaseService.SetStoreProduct("gems_a", "0,99 €");
    world.purchaseService.SetStoreProduct("coins_a", "1,99 €");
    world.purchaseService.SetAutoRespond(true);
    world.record->PlayerCurrentGems = 3;
    world.Load();
    EXPECT_EQ(StoreWorld::Text(world.storeManager.gemOptions[0]->purchaseCost), "0,99 €");
    EXPECT_EQ(StoreWorld::Text(world.storeManager.coinOptions[0]->purchaseCost), "1,99 €");
    EXPECT_EQ(StoreWorld::Text(world.storeManager.gemOptions[1]->purchaseCost), "\u2026")
        << "a pack the service names no price for";
    StoreWorld::Click(world.storeManager.gemOptions[0]->GetOptionButton());
    EXPECT_EQ(world.record->PlayerCurrentGems, 63);
    EXPECT_EQ(world.SavedRecord().PlayerCurrentGems, 63);
}

TEST(StoreManagerTest, ThePiggyBankGivesOneItem140ADay) {
    StoreWorld world;
    world.Load();
    EXPECT_TRUE(world.storeManager.storeNotification->ActiveSelf());
    world.storeManager.ClaimPiggyBank();
    // The repeated claim must do nothing: one item stays queued, not two.
    world.storeManager.ClaimPiggyBank();
    // Fatal, since front() on an empty list is undefined.
    ASSERT_EQ(world.QueueLength(), 1u);
    EXPECT_EQ(world.record->PlayerReadyToSpawnMergeItemList->front().ItemId, 140);
    EXPECT_TRUE(world.record->PlayerReadyToSpawnMergeItemList->front().TimeUnlocked);
    EXPECT_FALSE(world.storeManager.piggyBankStoreSection->ActiveSelf());
    EXPECT_FALSE(world.storeManager.storeNotification->ActiveSelf());
    EXPECT_TRUE(world.SavedRecord().DailyPiggyBankClaim);

    // The notification comes back through the clock alone, while the piggy bank section is checked
    // after UpdateMainShop has refreshed the main store.
    world.RunSeconds(86400);
    EXPECT_TRUE(world.storeManager.storeNotification->ActiveSelf());
    world.storeManager.UpdateMainShop();
    EXPECT_TRUE(world.storeManager.piggyBankStoreSection->ActiveSelf());
    world.storeManager.ClaimPiggyBank();
    EXPECT_EQ(world.QueueLength(), 2u);
}

TEST(StoreManagerTest, TheThirdWatchedEnergyAdvertisementHidesTheAdvertisementOption) {
    StoreWorld world;
    world.adsService.SetAutoRespond(true);
    world.Load();
    // Cleared after Load so that the sums in the loop start from exactly 0.
    world.record->PlayerCurrentEnergy = 0;
    wagtide::StoreOptionManager& ad = *world.storeManager.energyOptions.at(1);
    for (int watched = 1; watched <= 3; ++watched) {
        // Checked before each click: the option has to stay visible after the first and second
        // advertisement and go after the third. Energy runs 25, 50, 75.
        EXPECT_TRUE(ad.Object().ActiveSelf()) << watched;
        StoreWorld::Click(ad.GetAdOptionButton());
        EXPECT_EQ(world.record->PlayerCurrentEnergy, 25 * watched);
    }
    EXPECT_EQ(world.record->TotalShopAdsEnergyClaim, 3);
    EXPECT_FALSE(ad.Object().ActiveSelf());
}

TEST(StoreManagerTest, ASkippedEnergyAdvertisementGivesNothing) {
    StoreWorld world;
    world.adsService.SetAutoRespond(true, engine::AdShowCompletion::Skipped);
    world.Load();
    world.record->PlayerCurrentEnergy = 0;
    StoreWorld::Click(world.storeManager.energyOptions.at(1)->GetAdOptionButton());
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 0);
    // The claim count stays at 0 too, so a skipped advertisement does not use up one of the day's
    // three.
    EXPECT_EQ(world.record->TotalShopAdsEnergyClaim, 0);
}

TEST(StoreManagerTest, TheTopUpsBorrowTheSectionsAndTheMainStoreTakesThemBackInOrder) {
    StoreWorld world;
    world.Load();
    auto& store = world.storeManager;
    // Plain pointers are enough to follow the sections, because they are moved between holders and
    // not rebuilt; the comparisons below are about identity.
    engine::SceneObject* energy = &store.energySections[0]->Object();
    engine::SceneObject* gems = &store.gemsSections[0]->Object();

    store.LoadEnergyOnlyPopUp();
    EXPECT_EQ(energy->Parent(), store.energyOnlySectionHolder);
    EXPECT_TRUE(store.energyOnlyPopUp->ActiveSelf());
    // Opened straight after the energy pop-up, so the energy section passes from one pop-up to the
    // other without the main store being opened in between.
    store.LoadCurrencyOnlyPopUp();
    EXPECT_EQ(energy->Parent(), store.currenciesOnlySectionHolder);
    EXPECT_EQ(gems->Parent(), store.currenciesOnlySectionHolder);
    EXPECT_LT(energy->SiblingIndex(), gems->SiblingIndex());

    // Borrowed sections must return to their own places and not to the end of the holder: gems
    // belongs between the daily offers and the coins. Comparing the whole list also catches a
    // stray or missing child.
    store.OpenMainShop();
    engine::SceneObject* main = store.mainStoreSectionHolder;
    std::vector<engine::SceneObject*> order;
    for (const auto& child : main->Children()) order.push_back(child.get());
    const std::vector<engine::SceneObject*> expected = {store.piggyBankStoreSection, energy,
                                                        &store.dailyOfferSections[0]->Object(),
                                                        gems, &store.coinsSections[0]->Object()};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(store.mainStorePopUp->ActiveSelf());
}

TEST(StoreManagerTest, TheTopBarsPlusButtonsOpenTheStore) {
    StoreWorld world;
    world.Load();
    auto plus = [&](const char* name) {
        engine::SceneObject* found = world.topBar->FindChild(name);
        // The non-fatal check is needed because googletest's ASSERT macros return nothing and so
        // do not compile in a lambda that returns a pointer.
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
    };
    StoreWorld::Click(plus(wagtide::StoreNames::kEnergyPlusButton));
    EXPECT_TRUE(world.storeManager.energyOnlyPopUp->ActiveSelf());
    // The gems button opens the full store rather than a top-up, and doing so takes the energy
    // section back from the pop-up opened just before.
    StoreWorld::Click(plus(wagtide::StoreNames::kGemsPlusButton));
    EXPECT_TRUE(world.storeManager.mainStorePopUp->ActiveSelf());
    EXPECT_EQ(world.storeManager.energySections[0]->Object().Parent(),
              world.storeManager.mainStoreSectionHolder);
}

TEST(StoreManagerTest, AnEnergyTapWithTooLittleEnergyOpensTheEnergyTopUp) {
    StoreWorld world;
    world.record->PlayerCurrentEnergy = 0;
    world.Load();
    // Spending 1 from a balance of 0 is refused, and the refusal alone opens the pop-up; the test
    // makes no call to the store.
    EXPECT_FALSE(world.currency.DecreaseEnergyValue(1));
    EXPECT_TRUE(world.storeManager.energyOnlyPopUp->ActiveSelf());
    EXPECT_EQ(world.storeManager.energySections[0]->Object().Parent(),
              world.storeManager.energyOnlySectionHolder);
}

TEST(StoreManagerTest, AnUnknownEnergyOptionIsLoggedAndBuysNothing) {
    StoreWorld world;
    world.record->PlayerCurrentGems = 50;
    world.Load();
    // The capture must be in place before the event, or the message would be missed.
    engine::LogCapture log;
    wagtide::StoreOptionManager& option = EnergyGemOption(world);
    // The energy row has options 0 and 1, so 5 matches neither. The 50 gems would cover the first
    // price of 5, which means the unchanged balance comes from the unknown index and not from a
    // shortage.
    option.shopOptionIndex = 5;
    option.InvokeStoreOptionClickedEvent();
    EXPECT_EQ(log.Count("unidentified energy purchase attempt"), 1);
    EXPECT_EQ(world.record->PlayerCurrentGems, 50);
}

}  // namespace
