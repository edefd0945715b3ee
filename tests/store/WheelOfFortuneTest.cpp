#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/board/MergeItemTerms.h"
#include "game/store/FortuneWheel.h"
#include "game/store/StoreNames.h"
#include "store/StoreWorld.h"

namespace {

using storetest::StoreWorld;
using wagtide::FortuneWheel;
using wagtide::WheelPiece;

// Spins a wheel without a face to turn: each spin ends at once with its winner.
std::map<int, int> SpinMany(FortuneWheel& wheel, int spins) {
    std::map<int, int> wins;
    for (int i = 0; i < spins; ++i) {
        // Registered again before each spin, yet each spin is counted once: the all-zero test
        // below expects exactly 50 wins from 50 spins.
        wheel.OnSpinEnd([&](const WheelPiece& piece) { ++wins[piece.Index]; });
        wheel.Spin();
    }
    // A piece that never won has no entry, so callers must treat a missing key as zero.
    return wins;
}

TEST(FortuneWheelTest, ALargeSeededSampleLandsOnEachPieceByItsWeight) {
    struct Case {
        std::vector<int> chances;
    };
    // The chances add up to 100, 100, 4 and 60, so a draw that assumed a total of 100 would fail.
    // The third case puts a piece with chance 0 between two that can win.
    const Case cases[] = {{{25, 75}},
                          {{20, 20, 15, 10, 15, 8, 7, 5}},
                          {{1, 0, 3}},
                          {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}}};
    for (const Case& c : cases) {
        // A fresh generator with a fixed seed for each case makes the result repeatable and
        // independent of the cases before it.
        engine::SeededRandom random(2024);
        FortuneWheel wheel;
        wheel.rand = &random;
        for (std::size_t i = 0; i < c.chances.size(); ++i)
            wheel.AddWheelOption("item_" + std::to_string(i), static_cast<int>(i), 1, c.chances[i]);
        wheel.SetUpWheel();
        constexpr int kSpins = 200000;
        const auto wins = SpinMany(wheel, kSpins);
        double total = 0;
        for (int chance : c.chances) total += chance;
        for (std::size_t i = 0; i < c.chances.size(); ++i) {
            // For {1, 0, 3} the expected shares are 0.25, 0 and 0.75.
            const double expected = c.chances[i] / total;
            const auto found = wins.find(static_cast<int>(i));
            const double share = found == wins.end() ? 0.0 : found->second / double(kSpins);
            // With 200000 spins the standard deviation of a share is at most about 0.0011, so
            // 0.006 leaves more than five deviations of room.
            EXPECT_NEAR(share, expected, 0.006) << "piece " << i << " of " << c.chances.size();
        }
    }
}

TEST(FortuneWheelTest, SetUpUsesWholeDegreesAndSizesPiecesByTheirCount) {
    FortuneWheel wheel;
    for (int i = 0; i < 7; ++i) wheel.AddWheelOption("p", i, 1, 10);
    wheel.SetUpWheel();
    // 360 / 7 is 51.43, cut to 51. Half of that is 25.5, and the padding takes a quarter of the
    // half away, leaving 19.125.
    EXPECT_FLOAT_EQ(wheel.pieceAngle, 51.0f);
    EXPECT_FLOAT_EQ(wheel.halfPieceAngle, 25.5f);
    EXPECT_FLOAT_EQ(wheel.halfPieceAngleWithPaddings, 25.5f - 25.5f / 4);
    // _weight is a running total, so the last of seven pieces with chance 10 holds 70.
    EXPECT_EQ(wheel.wheelPieces[6]._weight, 70.0);
    EXPECT_EQ(wheel.PieceSize(2), wheel.pieceMaxSize);
    EXPECT_EQ(wheel.PieceSize(12), wheel.pieceMinSize);
    // The size falls linearly from 144 at 2 pieces to 81 at 12. Seven pieces are halfway, (7 - 2)
    // / (12 - 2) = 0.5, which gives 112.5.
    EXPECT_FLOAT_EQ(wheel.PieceSize(7).x, 144 + (81 - 144) * 0.5f);
}

TEST(FortuneWheelTest, AllPiecesAtZeroIsLoggedAndStopsOnTheFirst) {
    // The capture has to exist before SetUpWheel, which logs the error.
    engine::LogCapture log;
    engine::SeededRandom random(1);
    FortuneWheel wheel;
    wheel.rand = &random;
    wheel.AddWheelOption("a", 0, 1, 0);
    wheel.AddWheelOption("b", 1, 1, 0);
    wheel.SetUpWheel();
    EXPECT_TRUE(log.ContainsError("You can't set all pieces chance to zero"));
    // The wheel stays usable after the error: all 50 spins end on piece 0.
    EXPECT_EQ(SpinMany(wheel, 50), (std::map<int, int>{{0, 50}}));
}

TEST(WheelOfFortuneTest, TheSpinTurnsWholeTurnsTicksAndEndsWithTheWinnerUnderThePointer) {
    StoreWorld world;
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    world.AdsLoaded();
    FortuneWheel& wheel = *world.wheel.fortuneWheel;
    // The winner is worked out below from two known items, so any other number of pieces must stop
    // the test here.
    ASSERT_EQ(wheel.wheelPieces.size(), 2u);
    int ticks = 0;
    wheel.playTick = [&] { ++ticks; };
    world.wheel.SpinWheel();
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_FALSE(world.wheel.spinWheelButton->ActiveSelf());
    // At most 540 frames, nine seconds of game time, so a spin that never ends fails the next
    // check instead of hanging the test.
    for (int frame = 0; frame < 60 * 9 && wheel.IsSpinning(); ++frame) {
        engine::Tweens().Update(1.0f / 60);
    }
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_GT(ticks, 20) << "a tick for each separator passing the pointer";
    ASSERT_TRUE(world.wheel.rewardChosen);
    const int winner = world.wheel.mergeItemReward == 40 ? 0 : 1;
    // Piece i sits i piece angles clockwise; the face turned it back under the pointer.
    const float rest = std::fmod(wheel.wheelCircle->Rotation() - winner * wheel.pieceAngle, 360.0f);
    // fmod can leave a value near a full turn; remainder brings it to the nearest side, so 359
    // degrees counts as 1 degree off.
    const float offset = std::fabs(std::remainder(rest, 360.0f));
    // With two pieces the piece angle is 180 and the half is 90, so the padded limit is 67.5
    // degrees. The 0.01 covers float rounding.
    EXPECT_LE(offset, wheel.halfPieceAngleWithPaddings + 0.01f);
    // Clockwise rotation is negative; -5040 degrees is 14 full turns.
    EXPECT_LT(wheel.wheelCircle->Rotation(), -720.0f * 7) << "many whole turns";
}

TEST(WheelOfFortuneTest, OneSpinGrantsOneItemClosingGrantsNothingMore) {
    StoreWorld world;
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    EXPECT_FALSE(world.wheel.wheelCanvas->ActiveSelf()) << "waits for the double reward to load";
    world.AdsLoaded();
    ASSERT_TRUE(world.wheel.wheelCanvas->ActiveSelf());
    world.wheel.fortuneWheel->wheelCircle = nullptr;  // the spin ends at once
    world.wheel.SpinWheel();
    // The second call must be ignored: one prize a day, however often the button is pressed.
    world.wheel.SpinWheel();
    EXPECT_EQ(world.QueueLength(), 1u);
    EXPECT_EQ(world.wheel.PrizesGranted(), 1);
    EXPECT_TRUE(world.record->WheelClaimed);
    // The claim must already be on file right after the spin, or a restart could offer the wheel
    // again.
    EXPECT_TRUE(world.SavedRecord().WheelClaimed);
    EXPECT_TRUE(world.wheel.doubleRewardButton->ActiveSelf());
    const int prize = world.record->PlayerReadyToSpawnMergeItemList->front().ItemId;
    EXPECT_TRUE(prize == 40 || prize == 41);
    EXPECT_EQ(world.record->PlayerReadyToSpawnMergeItemList->front().CooldownTime, world.Now());

    world.wheel.ClaimInitialReward();
    world.wheel.ClaimInitialReward();
    EXPECT_EQ(world.QueueLength(), 1u) << "closing only closes";
    EXPECT_EQ(world.wheel.PrizesGranted(), 1);
}

TEST(WheelOfFortuneTest, ThePrizeBannerNamesTheItemWonAndHowMany) {
    engine::Localizer().Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content/localization");
    engine::Localizer().SetLanguage("en");
    StoreWorld world;
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    world.AdsLoaded();
    world.wheel.fortuneWheel->wheelCircle = nullptr;  // the spin ends at once
    world.wheel.SpinWheel();
    ASSERT_EQ(world.QueueLength(), 1u);
    const int prize = world.record->PlayerReadyToSpawnMergeItemList->front().ItemId;
    const wagtide::MergeItem& item = world.gameData.mergeItems.MergeItemsData.at(prize);
    const std::string name = engine::Localizer().Translate(
        wagtide::MergeItemTitleTerm(item.BranchId, item.BranchItemId));
    engine::SceneObject* banner = engine::Scenes().FindByName(wagtide::StoreNames::kWheelPrize);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->ActiveSelf());
    const std::string shown = banner->FindChild("Text")->GetComponent<engine::Label>()->Text();
    EXPECT_EQ(shown.rfind("You won ", 0), 0u) << shown;
    EXPECT_NE(shown.find(" × " + name + "!"), std::string::npos) << shown;
}

TEST(WheelOfFortuneTest, EachPieceNamesItsPrizeAndHowManyBeforeTheSpin) {
    engine::Localizer().Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content/localization");
    engine::Localizer().SetLanguage("de");
    StoreWorld world;
    world.gameData.storeSettings.SpinningWheel = {{"a", 25, {{40, 1}}}, {"b", 75, {{41, 3}}}};
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    world.AdsLoaded();
    ASSERT_TRUE(world.wheel.wheelCanvas->ActiveSelf());
    const auto& pieces = world.wheel.fortuneWheel->wheelPieces;
    ASSERT_EQ(pieces.size(), 2u);
    const int amounts[] = {1, 3};
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const wagtide::MergeItem& item =
            world.gameData.mergeItems.MergeItemsData.at(pieces[k].mergeItemIdRewarded);
        const std::string term = wagtide::MergeItemTitleTerm(item.BranchId, item.BranchItemId);
        const std::string name =
            engine::Localizer().HasTerm(term) ? engine::Localizer().Translate(term) : item.ItemName;
        engine::SceneObject* piece =
            world.wheel.fortuneWheel->wheelPiecesParent->FindChild("Piece_" + std::to_string(k));
        ASSERT_NE(piece, nullptr) << k;
        engine::SceneObject* shownName = piece->FindChild(wagtide::StoreNames::kWheelPieceName);
        ASSERT_NE(shownName, nullptr) << k;
        EXPECT_FALSE(name.empty()) << k;
        EXPECT_EQ(shownName->GetComponentInChildren<engine::Label>()->Text(), name) << k;
        engine::SceneObject* amount =
            piece->FindChild("Disc")->FindChild(wagtide::StoreNames::kWheelPieceAmount);
        ASSERT_NE(amount, nullptr) << k;
        EXPECT_EQ(amount->GetComponentInChildren<engine::Label>()->Text(),
                  "\u00D7" + std::to_string(amounts[k]))
            << k;
    }
    engine::Localizer().SetLanguage("en");
}

TEST(WheelOfFortuneTest, AWatchedDoubleRewardGivesTheSameItemOnceMoreAndCloses) {
    StoreWorld world;
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    world.AdsLoaded();
    ASSERT_TRUE(world.wheel.wheelCanvas->ActiveSelf());
    // Switched on only now, so PlayDoubleRewardAd gets its answer within the call and the reward
    // is there on the next line.
    world.adsService.SetAutoRespond(true);
    world.wheel.fortuneWheel->wheelCircle = nullptr;
    world.wheel.SpinWheel();
    world.wheel.PlayDoubleRewardAd();
    EXPECT_EQ(world.QueueLength(), 2u);
    const auto& queue = *world.record->PlayerReadyToSpawnMergeItemList;
    EXPECT_EQ(queue[0].ItemId, queue[1].ItemId);
    // A repeated reward callback and a later close must both leave the queue at two items.
    world.wheel.DoubleRewardClaim();
    world.wheel.ClaimInitialReward();
    EXPECT_EQ(world.QueueLength(), 2u);
    // The canvas does not have to vanish at once; two seconds of game time let the closing finish.
    world.RunSeconds(2);
    EXPECT_FALSE(world.wheel.wheelCanvas->ActiveSelf());
    EXPECT_TRUE(world.record->NotificationRequestShown);
}

TEST(WheelOfFortuneTest, TheWheelIsOfferedOnceADayFromLevelThree) {
    struct Case {
        int level;
        bool claimedToday;
        bool shown;
    };
    // Level 2 is below the limit, and level 3 is shown only without a claim for today. Level 9
    // shows that the limit is a minimum.
    for (const Case c : {Case{2, false, false}, Case{3, true, false}, Case{3, false, true},
                         Case{9, false, true}}) {
        StoreWorld world;
        world.record->PlayerCurrentLevel = c.level;
        world.record->WheelClaimed = c.claimedToday;
        // Marks today's reset as done. Otherwise Load() would see a passed day and clear
        // WheelClaimed, and the claimed case would show the wheel.
        world.record->LastShopReset = world.clock.LocalMidnight();
        world.Load();
        world.AdsLoaded();
        EXPECT_EQ(world.wheel.wheelCanvas->ActiveSelf(), c.shown) << c.level << c.claimedToday;
        EXPECT_EQ(world.wheel.fortuneWheel->wheelPieces.empty(), !c.shown);
    }
}

TEST(WheelOfFortuneTest, TheWheelHasTwoToTwelvePiecesFromTheCatalogue) {
    struct Case {
        int segments;
        std::size_t pieces;
        bool shown;
    };
    // A single segment still builds its piece but the wheel stays hidden; 15 segments are cut to
    // 12 pieces.
    for (const Case c : {Case{1, 1, false}, Case{2, 2, true}, Case{8, 8, true}, Case{12, 12, true},
                         Case{15, 12, true}}) {
        StoreWorld world;
        world.record->PlayerCurrentLevel = 3;
        auto& segments = world.gameData.storeSettings.SpinningWheel;
        segments.clear();
        // Item 50 + i belongs to segment i alone while 90 is in all of them, so a piece that took
        // its item from another segment is caught unless it drew 90.
        for (int i = 0; i < c.segments; ++i) segments.push_back({"s", 10, {{50 + i, 1}, {90, 1}}});
        world.Load();
        world.AdsLoaded();
        EXPECT_EQ(world.wheel.fortuneWheel->wheelPieces.size(), c.pieces) << c.segments;
        EXPECT_EQ(world.wheel.wheelCanvas->ActiveSelf(), c.shown) << c.segments;
        // Each piece shows one of its segment's options.
        for (const WheelPiece& piece : world.wheel.fortuneWheel->wheelPieces)
            EXPECT_TRUE(piece.mergeItemIdRewarded == 90 ||
                        piece.mergeItemIdRewarded == 50 + piece.Index);
    }
}

TEST(WheelOfFortuneTest, ManyAdvertisementCallbacksPrepareTheWheelOnce) {
    StoreWorld world;
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    EXPECT_TRUE(world.wheel.fortuneWheel->wheelPieces.empty());
    // Calls the ads manager directly, mixing failures of another placement with repeated loads.
    // Preparing the wheel each time would leave 8 pieces instead of 2.
    for (int i = 0; i < 4; ++i) {
        world.ads.OnAdLoadFailed("EnergyAD_Android", engine::AdLoadError::NoFill, "none");
        world.ads.OnAdLoaded(world.ads.doubleWheelRewardPlacementId);
    }
    EXPECT_EQ(world.wheel.fortuneWheel->wheelPieces.size(), 2u);
    world.wheel.fortuneWheel->wheelCircle = nullptr;
    world.wheel.SpinWheel();
    EXPECT_EQ(world.QueueLength(), 1u);
    // Asking again after the claim must not grant another item.
    world.wheel.CheckWheel();
    EXPECT_EQ(world.QueueLength(), 1u);
}

TEST(WheelOfFortuneTest, TheNextDayClearsTheClaimForTheNextStart) {
    StoreWorld world;
    world.record->PlayerCurrentLevel = 3;
    world.Load();
    world.AdsLoaded();
    world.wheel.fortuneWheel->wheelCircle = nullptr;
    world.wheel.SpinWheel();
    EXPECT_TRUE(world.record->WheelClaimed);
    // The world starts at midnight, so 86400 seconds end exactly on the next one, and that tick
    // must already clear the claim.
    world.RunSeconds(86400);
    EXPECT_FALSE(world.record->WheelClaimed);
}

TEST(WheelOfFortuneTest, ASpinCutShortGivesThePrizeItWasGoingToLandOnAndNoSecondSpin) {
    // The outcome is on file as soon as the spin starts.
    wagtide::JsonPlayerData midSpin;
    int landsOn = -1;
    {
        StoreWorld world;
        world.record->PlayerCurrentLevel = 3;
        world.Load();
        world.AdsLoaded();
        world.wheel.SpinWheel();
        ASSERT_TRUE(world.wheel.fortuneWheel->IsSpinning());
        midSpin = world.SavedRecord();
        EXPECT_TRUE(midSpin.WheelClaimed);
        EXPECT_EQ(world.QueueLength(), 0u) << "nothing granted before the wheel stops";
        for (int frame = 0; frame < 60 * 9 && world.wheel.fortuneWheel->IsSpinning(); ++frame)
            engine::Tweens().Update(1.0f / 60);
        ASSERT_TRUE(world.wheel.rewardChosen);
        landsOn = world.wheel.mergeItemReward;
        EXPECT_EQ(world.SavedRecord().WheelPrizePending, -1) << "a finished spin owes nothing";
    }
    EXPECT_EQ(midSpin.WheelPrizePending, landsOn);

    // The app was stopped (or the scene reloaded) mid-spin: the next start gives that prize.
    StoreWorld next;
    *next.record = midSpin;
    next.Load();
    ASSERT_EQ(next.QueueLength(), 1u);
    EXPECT_EQ(next.record->PlayerReadyToSpawnMergeItemList->front().ItemId, landsOn);
    EXPECT_EQ(next.SavedRecord().WheelPrizePending, -1);
    next.AdsLoaded();
    EXPECT_FALSE(next.wheel.wheelCanvas->ActiveSelf()) << "no second spin today";
}

}  // namespace
