// A whole run of the store and the wheel: a returning level-3 player with no energy spins the
// day's wheel, runs out of energy at the first generator, buys energy with gems from the pop-up
// that opens, and the save on file holds all of it.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/GameProcess.h"
#include "e2e/ScriptActions.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using namespace e2e::actions;

const std::vector<std::string> kOffline = {"--server", "http://127.0.0.1:9/"};

TEST(StoreRunTest, AShortfallOpensTheStoreEnergyIsBoughtWithGemsAndTheWheelGivesItsPrize) {
    testsupport::TempDir dir("wagtide-store-e2e");
    // A first run makes the player; the save then says level 3 and no energy.
    e2e::GameRun first = e2e::RunGame(dir.Path(),
                                      json::array({Frames(10),
                                                   Tap("AcceptTermsButton"),
                                                   Tap("OnboardingStartButton"),
                                                   Tap("OnboardingConfirmButton"),
                                                   Tap("OnboardingDoneButton"),
                                                   Wait(3),
                                                   {{"do", "quit"}}}),
                                      kOffline);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    json save = e2e::ReadSave(dir.Path());
    ASSERT_FALSE(save.is_discarded());
    const int gems = save["playerCurrentGems"].get<int>();
    ASSERT_GE(gems, 5);
    save["playerCurrentLevel"] = 3;
    save["playerCurrentEnergy"] = 0;
    save["wheelClaimed"] = false;
    // The tutorial's steps would hold the wheel until they are done.
    save["tutorialCompleted"] = true;
    std::ofstream(dir.Path() / "data" / "JsonFiles" / "playerData") << save.dump();

    // The toy basket made from the two needles and the yarn ball is the first generator; with
    // no energy its spawn tap opens the energy pop-up.
    json actions = json::array({Frames(10),
                                Wait(2),
                                Tap("SpinWheelButton"),
                                Wait(10),
                                Tap("WheelCloseButton"),
                                Wait(2),
                                Drag(44, 45),
                                Drag(45, 46),
                                TapPanel(46),
                                TapPanel(46),
                                Frames(30),
                                Tap("BuyEnergyButton"),
                                Wait(2),
                                {{"do", "quit"}}});
    e2e::GameRun run = e2e::RunGame(dir.Path(), actions, kOffline);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("load wheel")) << run.log;

    save = e2e::ReadSave(dir.Path());
    ASSERT_FALSE(save.is_discarded()) << run.log;
    EXPECT_TRUE(save["wheelClaimed"].get<bool>());
    ASSERT_TRUE(save["playerReadyToSpawnMergeItemList"].is_array()) << save.dump();
    EXPECT_EQ(save["playerReadyToSpawnMergeItemList"].size(), 1u) << "one prize for one spin";
    EXPECT_EQ(save["playerCurrentGems"].get<int>(), gems - 5);
    EXPECT_EQ(save["totalShopGemsEnergyClaim"].get<int>(), 1);
    EXPECT_GE(save["playerCurrentEnergy"].get<int>(), 100);
    std::ifstream storeFile(std::string(WAGTIDE_SOURCE_DIR) + "/content/JsonFiles/list_store.json");
    const json store = json::parse(storeFile);
    EXPECT_EQ(save["dailyShopOffers"].size(), store["daily_shop_offers"].size())
        << "one offer per catalogue definition";

    // A day of game time later the day's counters are back to 0 and the offers are new.
    const json offersBefore = save["dailyShopOffers"];
    const std::int64_t resetBefore = save["lastShopReset"].get<std::int64_t>();
    e2e::GameRun nextDay = e2e::RunGame(
        dir.Path(), json::array({Frames(10), Wait(86400), {{"do", "quit"}}}), kOffline);
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.log;
    save = e2e::ReadSave(dir.Path());
    EXPECT_GT(save["lastShopReset"].get<std::int64_t>(), resetBefore);
    EXPECT_EQ(save["totalShopGemsEnergyClaim"].get<int>(), 0);
    EXPECT_FALSE(save["wheelClaimed"].get<bool>());
    EXPECT_NE(save["dailyShopOffers"], offersBefore);
}

}  // namespace
