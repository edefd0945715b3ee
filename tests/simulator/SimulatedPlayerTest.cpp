#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "e2e/GameProcess.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PictureManifest.h"
#include "game/simulator/SimulatedPlayer.h"
#include "support/TempDir.h"

namespace wagtide {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kTiny = fs::path(WAGTIDE_FIXTURES_DIR) / "simulator" / "tiny";
// The built-in content, whose folder also holds the map's area scenes.
const fs::path kBuiltIn = fs::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";

int CompletedNodes(const json& save) {
    int completed = 0;
    for (const json& area : save.at("playerMapAreas"))
        for (const json& node : area.at("mapAreaNodes"))
            completed += node.at("nodeCompleted").get<bool>() ? 1 : 0;
    return completed;
}

class SimulatedPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        pictures = engine::PictureManifest::LoadFromAssets(fs::path(WAGTIDE_SOURCE_DIR) / "assets");
    }

    PlayerSettings Settings(const fs::path& content, std::uint64_t seed, int days) {
        PlayerSettings s;
        s.contentDir = content;
        s.pictures = &pictures;
        s.dataFolder = temp / ("player-" + std::to_string(seed));
        s.deadEndFolder = temp / "dead-ends";
        s.days = days;
        s.seed = seed;
        return s;
    }

    // The tiny fixture with its starting field replaced: every panel holds item 0, locked.
    fs::path StuckContent() {
        const fs::path folder = temp / "stuck";
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(kTiny))
            fs::copy_file(entry.path(), folder / entry.path().filename());
        const fs::path settings = folder / "list_merge_settings.json";
        json j = json::parse(*engine::Files::ReadText(settings));
        for (auto& row : j["startingField"])
            for (auto& cell : row) cell = {{"item_id", 0}, {"item_lock_status", "Locked"}};
        std::ofstream(settings) << j.dump();
        return folder;
    }

    // The tiny fixture with energy that never comes back by itself and no gems to buy it.
    fs::path EnergyShortContent() {
        const fs::path folder = temp / "energy-short";
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(kTiny))
            fs::copy_file(entry.path(), folder / entry.path().filename());
        const fs::path settings = folder / "list_merge_settings.json";
        json j = json::parse(*engine::Files::ReadText(settings));
        j["energy_replenish_time_in_seconds"] = 30 * 86400;
        j["player_starting_gems"] = 0;
        std::ofstream(settings) << j.dump();
        return folder;
    }

    engine::PictureManifest pictures;
    testsupport::TempDir temp{"wagtide-simulated-player"};
};

// The bot on the tiny fixture (the built-in items with a six-level curve of 3, 6, 10, 15, 21
// and 28 experience) climbs the whole curve on the first day, always in the same play time for
// the same seed.
TEST_F(SimulatedPlayerTest, TinyFixtureReachesTheEndOfItsTableInAKnownPlayTime) {
    const PlayerRun run = RunSimulatedPlayer(Settings(kTiny, 11, 2));
    ASSERT_EQ(run.error, "");
    // Past the table's six levels the player goes on by its last step.
    EXPECT_GT(run.levelAtEnd, 6);
    ASSERT_TRUE(run.PlaySecondsToLevel(6).has_value());
    EXPECT_EQ(run.DayOfLevel(6), 0);
    const double firstRun = *run.PlaySecondsToLevel(6);
    // The puppy's quests and the merges carry the player up the curve within the first sessions.
    EXPECT_GT(firstRun, 60.0);
    EXPECT_LT(firstRun, 1200.0);
    EXPECT_TRUE(run.deadEnds.empty());
    EXPECT_EQ(run.gameSeconds, 2 * 86400.0);
    ASSERT_FALSE(run.sessions.empty());
    EXPECT_GT(run.sessions.front().merges, 0);
    EXPECT_GT(run.sessions.front().spawns, 0);
    EXPECT_GT(run.sessions.front().claims, 0);
    EXPECT_GT(run.sessions.front().questsCompleted, 0);
    EXPECT_GT(run.dayTotals.front().quests, 0);

    EXPECT_TRUE(engine::Files::Syncing()) << "the unwatched run gives the syncs back";

    // The same seed plays the same game; another seed plays another one.
    PlayerRun again = RunSimulatedPlayer(Settings(kTiny, 11, 2));
    again.cpuSeconds = run.cpuSeconds;
    EXPECT_EQ(PlayerRunToJson(again), PlayerRunToJson(run));
    // Drawn and synced, as a run to be looked at, it plays the same game.
    PlayerSettings watchedSettings = Settings(kTiny, 11, 2);
    watchedSettings.unwatched = false;
    PlayerRun watched = RunSimulatedPlayer(watchedSettings);
    watched.cpuSeconds = run.cpuSeconds;
    EXPECT_EQ(PlayerRunToJson(watched), PlayerRunToJson(run));
    const PlayerRun other = RunSimulatedPlayer(Settings(kTiny, 12, 2));
    EXPECT_NE(PlayerRunToJson(other).substr(0, 400), PlayerRunToJson(run).substr(0, 400));
}

TEST_F(SimulatedPlayerTest, BoardWithNothingToDoIsADeadEndWithAReplayableSave) {
    const PlayerRun run = RunSimulatedPlayer(Settings(StuckContent(), 3, 1));
    ASSERT_EQ(run.error, "");
    ASSERT_FALSE(run.deadEnds.empty());
    const DeadEnd& dead = run.deadEnds.front();
    EXPECT_EQ(dead.day, 0);
    EXPECT_EQ(dead.session, 0);
    EXPECT_NE(dead.reason.find("no merge possible"), std::string::npos) << dead.reason;
    EXPECT_NE(dead.reason.find("no usable generator"), std::string::npos) << dead.reason;
    // What fills the board is named, by lock and item, with the generators.
    EXPECT_NE(dead.reason.find("the board is full (0 generators, 63 locked Thread Spool (0))"),
              std::string::npos)
        << dead.reason;
    // Every session of the day is stuck; only the first one's save is kept.
    EXPECT_EQ(run.deadEnds.size(), run.sessions.size());
    ASSERT_EQ(dead.saveFolder, (temp / "dead-ends" / "seed-3-day-0").string());
    const auto saved =
        engine::Files::ReadText(fs::path(dead.saveFolder) / "JsonFiles" / "playerData");
    ASSERT_TRUE(saved.has_value());
    const json board = json::parse(*saved).at("playerMergeItems");
    ASSERT_EQ(board.size(), 63u);

    // The game itself starts on that data folder and shows the same stuck board.
    const fs::path replay = temp / "replay";
    fs::create_directories(replay);
    fs::copy(dead.saveFolder, replay / "data", fs::copy_options::recursive);
    const e2e::GameRun game = e2e::RunGame(
        replay, json::array({{{"do", "wait"}, {"seconds", 3}}, {{"do", "quit"}}}), {}, 120, 20);
    ASSERT_EQ(game.exitCode, 0) << game.log;
    const json after =
        json::parse(*engine::Files::ReadText(replay / "data" / "JsonFiles" / "playerData"));
    ASSERT_EQ(after.at("playerMergeItems").size(), 63u);
    for (std::size_t i = 0; i < 63; ++i) {
        EXPECT_EQ(after["playerMergeItems"][i]["ItemId"], board[i]["ItemId"]) << i;
        EXPECT_EQ(after["playerMergeItems"][i]["ItemLockStatus"], board[i]["ItemLockStatus"]) << i;
    }
}

// On the built-in content the bot restores map nodes from the first session on, which opens the
// tool shed; it collects from the shed, spins the day's wheel once a day and watches the
// wheel's double-reward advertisement. The report's node counts agree with the save.
TEST_F(SimulatedPlayerTest, BuiltInContentClaimsMapNodesAndOpensTheToolShed) {
    const PlayerRun run = RunSimulatedPlayer(Settings(kBuiltIn, 5, 2));
    ASSERT_EQ(run.error, "");
    ASSERT_FALSE(run.sessions.empty());
    // The first node asks for two items of the starting generators: it is claimed within the
    // first ten minutes of play.
    const auto first = std::find_if(run.sessions.begin(), run.sessions.end(),
                                    [](const SessionRecord& s) { return s.mapNodes > 0; });
    ASSERT_NE(first, run.sessions.end());
    EXPECT_EQ(first->day, 0);
    EXPECT_LT(first->playSecondsBefore, 600.0);

    const auto saved = engine::Files::ReadText(temp / "player-5" / "JsonFiles" / "playerData");
    ASSERT_TRUE(saved.has_value());
    const json save = json::parse(*saved);
    EXPECT_TRUE(save["playerMapAreas"][0]["mapAreaNodes"][0]["nodeCompleted"].get<bool>());
    int byDay = 0, bySession = 0;
    for (const DayTotals& day : run.dayTotals) byDay += day.mapNodes;
    for (const SessionRecord& s : run.sessions) bySession += s.mapNodes;
    EXPECT_EQ(byDay, CompletedNodes(save));
    EXPECT_EQ(bySession, byDay);
    EXPECT_GE(byDay, 2);

    // On offer: what was done that day plus what is still open at its end, here the last day's
    // open quests and the nodes open in unlocked areas.
    int openNodes = 0, openQuests = 0;
    for (const json& area : save.at("playerMapAreas"))
        if (area.at("mapUnlocked").get<bool>())
            for (const json& node : area.at("mapAreaNodes"))
                openNodes += node.at("mapAreaNodeUnlocked").get<bool>() &&
                                     !node.at("nodeCompleted").get<bool>()
                                 ? 1
                                 : 0;
    for (const json& puppy : save.at("playerPuppies"))
        for (const json& quest : puppy.at("puppyQuests"))
            openQuests += quest.at("puppyQuestTypeAchieved").get<bool>() ? 0 : 1;
    const DayTotals& last = run.dayTotals.back();
    EXPECT_EQ(last.mapNodesOnOffer, last.mapNodes + openNodes);
    EXPECT_EQ(last.questsOnOffer, last.quests + openQuests);
    EXPECT_GT(openQuests, 0);

    // The second node opens the shed, on the first day; the bot uses it.
    ASSERT_EQ(run.featureUnlockDay.count("tool shed"), 1u);
    EXPECT_EQ(run.featureUnlockDay.at("tool shed"), 0);
    int collected = 0, spins = 0, ads = 0;
    std::map<int, int> spinsByDay;
    for (const SessionRecord& s : run.sessions) {
        collected += s.collected;
        spins += s.wheelSpins;
        ads += s.adsWatched;
        spinsByDay[s.day] += s.wheelSpins;
    }
    EXPECT_GT(collected, 0);
    // The wheel is there once a day from level 3, which the first minutes reach.
    EXPECT_EQ(spinsByDay[0], 1);
    EXPECT_EQ(spinsByDay[1], 1);
    EXPECT_GE(ads, spins);
    EXPECT_TRUE(run.deadEnds.empty());
}

// Out of energy, the bot watches the store's energy advertisement as often as the day allows
// (three times in the fixture, 25 energy each), each for its half minute of play.
TEST_F(SimulatedPlayerTest, PlayerOutOfEnergyWatchesTheDaysEnergyAdvertisements) {
    const PlayerRun run = RunSimulatedPlayer(Settings(EnergyShortContent(), 7, 1));
    ASSERT_EQ(run.error, "");
    const auto saved = engine::Files::ReadText(temp / "player-7" / "JsonFiles" / "playerData");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(json::parse(*saved).at("totalShopAdsEnergyClaim"), 3);
    double watching = 0;
    int ads = 0;
    for (const SessionRecord& s : run.sessions) {
        watching += s.watchingSeconds;
        ads += s.adsWatched;
    }
    EXPECT_GE(ads, 3);
    EXPECT_GE(watching, 3 * 30.0);
    ASSERT_EQ(run.dayTotals.size(), 1u);
    EXPECT_GE(run.dayTotals[0].energyEarned, 75);
    EXPECT_TRUE(run.deadEnds.empty());
}

// With puppy points out of reach and gems to spare, the bot upgrades the shed with gems, keeping as
// many again for energy; the gems show in the day's spending.
TEST_F(SimulatedPlayerTest, GemsUpgradeTheShedWhenThePointsAreOutOfReach) {
    const fs::path folder = temp / "rich";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kBuiltIn))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    fs::copy(kBuiltIn.parent_path() / "scenes", temp / "scenes", fs::copy_options::recursive);
    json map = json::parse(*engine::Files::ReadText(folder / "list_map.json"));
    int firstGemPrice = 0;
    for (auto& level : map["buildings"][0]["levelSettings"]) {
        level["costToUnlock"] = 9999;
        if (firstGemPrice == 0) firstGemPrice = level["gemCostToUnlock"].get<int>();
    }
    std::ofstream(folder / "list_map.json") << map.dump();
    json settings = json::parse(*engine::Files::ReadText(folder / "list_merge_settings.json"));
    settings["player_starting_gems"] = 2 * firstGemPrice;
    std::ofstream(folder / "list_merge_settings.json") << settings.dump();

    const PlayerRun run = RunSimulatedPlayer(Settings(folder, 5, 1));
    ASSERT_EQ(run.error, "");
    int upgrades = 0;
    for (const SessionRecord& s : run.sessions) upgrades += s.shedUpgrades;
    EXPECT_GE(upgrades, 1);
    ASSERT_EQ(run.dayTotals.size(), 1u);
    EXPECT_GE(run.dayTotals[0].gemsSpent, firstGemPrice);
    const json save =
        json::parse(*engine::Files::ReadText(temp / "player-5" / "JsonFiles" / "playerData"));
    EXPECT_GE(save["playerBuildings"][0]["upgradeLevel"].get<int>(), 1);
}

TEST_F(SimulatedPlayerTest, MissingContentIsAnErrorNotACrash) {
    const PlayerRun run = RunSimulatedPlayer(Settings(temp / "nothing-here", 1, 1));
    EXPECT_NE(run.error.find("no content files"), std::string::npos) << run.error;
    EXPECT_TRUE(run.sessions.empty());
}

}  // namespace
}  // namespace wagtide
