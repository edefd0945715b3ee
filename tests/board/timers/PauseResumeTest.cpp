#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/FakeWeb.h"
#include "game/save/PlayerDataJson.h"
#include "game/services/StatisticsUploadManager.h"

namespace {

using timerstest::GeneratorFixture;

class PauseResumeTest : public GeneratorFixture {
  protected:
    // An uploader that finds no connection: each pause leaves its first log lines.
    void WireOfflineUploader() {
        auto* uploader = engine::SceneObject::Create("uploader")
                             ->AddComponent<wagtide::StatisticsUploadManager>(
                                 wagtide::StatisticsUploadManager::Links{
                                     .jsonPlayerDataManager = world.save,
                                     .web = web,
                                     .random = world.random,
                                     .probeAddress = "http://127.0.0.1:9/probe"});
        world.uploads = uploader;
    }

    engine::FakeWeb web;
    wagtide::JsonPlayerData SavedRecord() {
        auto text = engine::Files::ReadText(world.dir / "persistent" / "JsonFiles" / "playerData");
        EXPECT_TRUE(text.has_value());
        auto parsed = wagtide::ParsePlayerData(text.value_or(""));
        EXPECT_TRUE(parsed.Ok());
        return parsed.Ok() ? parsed.Value() : wagtide::JsonPlayerData{};
    }
};

TEST_F(PauseResumeTest, PausingAndResumingWriteTheBoardAndCurrencyChangesToTheSaveFile) {
    world.Load();
    world.currency.IncreaseCoinsValue(75);
    engine::Scenes().BroadcastPause(true);
    EXPECT_EQ(SavedRecord().PlayerCurrentCoins, 75);

    world.currency.IncreaseGemsValue(3);
    engine::Scenes().BroadcastPause(false);
    EXPECT_EQ(SavedRecord().PlayerCurrentGems, 3);
}

TEST_F(PauseResumeTest, ARunKeepsOneEntryADayThatItsLastPauseWritesToTheFile) {
    engine::LogCapture log;
    WireOfflineUploader();
    world.save.SetSessionStartTime();
    const std::int64_t started = world.Now();
    world.Load();
    world.RunSeconds(90);
    engine::Scenes().BroadcastPause(true);
    EXPECT_EQ(SavedRecord().DailySessions->front().SessionLength, (std::vector<std::int64_t>{90}))
        << "the pause's own entry is in the file it writes (a quit is a last pause)";
    engine::Scenes().BroadcastPause(false);
    world.RunSeconds(30);
    engine::Scenes().BroadcastPause(true);

    ASSERT_TRUE(world.record->DailySessions.has_value());
    ASSERT_EQ(world.record->DailySessions->size(), 1u);
    const wagtide::PlayerSessionData& today = world.record->DailySessions->front();
    EXPECT_EQ(today.DayInUnix, world.time.GetDayTime());
    EXPECT_EQ(today.SessionLength, (std::vector<std::int64_t>{120}))
        << "each pause measures the run from its start: the later one replaces the earlier";
    EXPECT_EQ(SavedRecord().DailySessions->front().SessionLength, today.SessionLength);
    EXPECT_EQ(world.Now() - started, 120);
    EXPECT_EQ(log.Count("upload stats 1"), 2) << "only pauses upload";
    EXPECT_EQ(log.Count("error uploading, no connection"), 2);
}

TEST_F(PauseResumeTest, HundredsOfPausesInOneRunKeepOneEntry) {
    world.save.SetSessionStartTime();
    world.Load();
    for (int i = 0; i < 300; ++i) {
        engine::Scenes().BroadcastPause(true);
        engine::Scenes().BroadcastPause(false);
    }
    EXPECT_EQ(world.record->DailySessions->size(), 1u);
    EXPECT_EQ(world.record->DailySessions->front().SessionLength->size(), 1u);
}

TEST_F(PauseResumeTest, APauseBeforeTheClockIsStartedDoesNothing) {
    engine::LogCapture log;
    WireOfflineUploader();
    engine::Scenes().BroadcastPause(true);
    EXPECT_TRUE(!world.record->DailySessions || world.record->DailySessions->empty());
    EXPECT_EQ(log.Count("upload stats 1"), 0);
}

TEST_F(PauseResumeTest, TimeInTheBackgroundCountsForRechargesAfterResuming) {
    world.Load();
    wagtide::MergeItemManager& generator = Place(threeCycles, 15, world.time.currentTime);
    world.time.CheckWhetherToAddItemToCheckList(&generator);
    world.RunSeconds(10);

    engine::Scenes().BroadcastPause(true);
    world.clock.Advance(3600);  // no frames run in the background
    engine::Scenes().BroadcastPause(false);
    EXPECT_EQ(world.time.currentTime, world.Now());

    world.RunSeconds(1);
    EXPECT_EQ(Slot(generator).TotalSpawnCount, 0);
    EXPECT_FALSE(OnCheckList(generator));
}

TEST_F(PauseResumeTest, EnergyEarnedInTheBackgroundArrivesOnResume) {
    world.record->PlayerCurrentEnergy = 50;
    world.record->LastEnergyCheck = world.Now();
    world.Load();
    engine::Scenes().BroadcastPause(true);
    world.clock.Advance(10 * 300 + 120);
    engine::Scenes().BroadcastPause(false);
    EXPECT_EQ(world.record->PlayerCurrentEnergy, 60);
    EXPECT_EQ(world.time.energyTime, 180);
    EXPECT_EQ(SavedRecord().PlayerCurrentEnergy, 60)
        << "the resume save holds the caught-up energy";
}

}  // namespace
