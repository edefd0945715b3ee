#include "game/simulator/SimulatedPlayer.h"

#include <ctime>
#include <optional>
#include <random>
#include <system_error>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/web/FakeWeb.h"
#include "game/ads/DesktopAdsService.h"
#include "game/board/MergeGridManager.h"
#include "game/buildings/ToolShedManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/simulator/PlayerBot.h"
#include "game/startup/GameManager.h"
#include "game/store/WheelOfFortuneManager.h"

namespace wagtide {

namespace fs = std::filesystem;

namespace {

constexpr int kMainSceneIndex = 1;
constexpr double kDaySeconds = 86400.0;
// Used both as the advertisement's length and as the time before it can be skipped, so skipping
// gains the player nothing.
constexpr float kAdSeconds = 30.0f;

struct SessionPlan {
    double start;   // seconds after the day's midnight
    double length;  // seconds
};

// A casual day: three to five sessions of five to twelve minutes between 07:30 and 22:30, one
// in each equal share of that span.
std::vector<SessionPlan> PlanDay(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> count(3, 5);
    std::uniform_real_distribution<double> length(300.0, 720.0);
    const int sessions = count(rng);
    const double first = 7.5 * 3600.0, span = 15.0 * 3600.0;
    // With four sessions each share is 54000 / 4 = 13500 s, and with five it is 10800 s. Both are
    // far above the longest session of 720 s, so the range for the offset below stays positive.
    const double window = span / sessions;
    std::vector<SessionPlan> plan;
    for (int i = 0; i < sessions; ++i) {
        const double len = length(rng);
        // The offset stops short of the share's end by the session's length, so a session ends
        // within its own share and cannot overlap the next one.
        std::uniform_real_distribution<double> offset(0.0, window - len);
        plan.push_back({first + window * i + offset(rng), len});
    }
    return plan;
}

// CPU time of the whole process, not time on the wall, so waiting and other processes do not
// count. Only the difference between two readings is used.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Empties the player's folder and copies in the content files, so list_items.json would land as
// JsonFiles/list_items. Returns false with a message when the folder cannot be made, a copy fails
// or there is nothing to copy.
bool PrepareDataFolder(const PlayerSettings& settings, std::string& error) {
    std::error_code ec;
    fs::remove_all(settings.dataFolder, ec);
    const fs::path json = settings.dataFolder / "JsonFiles";
    fs::create_directories(json, ec);
    if (ec) {
        error = "cannot create " + json.string() + ": " + ec.message();
        return false;
    }
    int copied = 0;
    // With an error code given, a content folder that cannot be opened yields an empty loop
    // instead of an exception, and the count check below reports it.
    for (const auto& entry : fs::directory_iterator(settings.contentDir, ec)) {
        const fs::path name = entry.path().filename();
        // rfind from position 0 can match only at the start, which makes this a test for the
        // prefix.
        if (!entry.is_regular_file() || name.string().rfind("list_", 0) != 0) continue;
        // The game's device copies are named without the extension.
        const fs::path target = json / (name.extension() == ".json" ? name.stem() : name);
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot copy " + entry.path().string() + ": " + ec.message();
            return false;
        }
        ++copied;
    }
    if (copied == 0) {
        error = "no content files (list_*.json) in " + settings.contentDir.string();
        return false;
    }
    return true;
}

// Watches the save between moves: currency flows, levels, features.
class Observer {
  public:
    // The opening figures are the baseline: a starting balance is not booked as earned, and the
    // level the player starts on gets no entry in the list.
    Observer(PlayerRun& run, const JsonPlayerData& save) : run_(run), save_(&save) {
        coins_ = save.PlayerCurrentCoins;
        gems_ = save.PlayerCurrentGems;
        energy_ = save.PlayerCurrentEnergy;
        level_ = save.PlayerCurrentLevel;
    }

    // The scene reloaded: the same figures, read from its new record.
    void Rebind(const JsonPlayerData& save) { save_ = &save; }

    // Books the change since the last call on the given day, which must be below the number of
    // days or at() throws. Only the net change is seen: 50 coins earned and 20 spent between two
    // calls count as 30 earned, which is why it is called after every move.
    void Observe(int day, double playSeconds) {
        DayTotals& totals = run_.dayTotals.at(static_cast<std::size_t>(day));
        Flow(save_->PlayerCurrentCoins, coins_, totals.coinsEarned, totals.coinsSpent);
        Flow(save_->PlayerCurrentGems, gems_, totals.gemsEarned, totals.gemsSpent);
        Flow(save_->PlayerCurrentEnergy, energy_, totals.energyEarned, totals.energySpent);
        // Goes up one level at a time, so a jump from 3 to 5 records both 4 and 5 with the same
        // time. This keeps the list rising and without gaps for the lookups in PlayerRun.
        while (save_->PlayerCurrentLevel > level_) {
            ++level_;
            run_.levels.push_back({level_, playSeconds, day});
        }
    }

  private:
    // From 100 to 70 adds 30 to spent and leaves earned alone. Remembering the new figure is what
    // keeps the next call from booking the same change again.
    static void Flow(int now, int& last, long& earned, long& spent) {
        if (now > last) earned += now - last;
        if (now < last) spent += last - now;
        last = now;
    }

    PlayerRun& run_;
    // A pointer rather than a reference, because Rebind has to aim it at the record of the
    // reloaded scene.
    const JsonPlayerData* save_;
    int coins_ = 0, gems_ = 0, energy_ = 0, level_ = 0;
};

// What is still open at a moment: the puppy quests shown in a slot and the map nodes open to
// restore (their area unlocked, the map open to the player).
struct OpenOffers {
    int quests = 0;
    int mapNodes = 0;
};

OpenOffers OpenOffersOf(const JsonPlayerData& save, const GameData& data) {
    OpenOffers open;
    if (save.PlayerPuppies)
        for (const PlayerPuppy& puppy : *save.PlayerPuppies)
            if (puppy.puppyQuests)
                for (const PuppyQuest& quest : *puppy.puppyQuests)
                    open.quests += !quest.puppyQuestTypeAchieved && quest.puppyQuestItems &&
                                           !quest.puppyQuestItems->empty() &&
                                           quest.QuestType != QuestType::Map &&
                                           quest.QuestType != QuestType::None
                                       ? 1
                                       : 0;
    if (save.PlayerCurrentLevel < data.mergeSettings.MapLevelUnlock || !save.PlayerMapAreas)
        return open;
    for (const PlayerMapArea& area : *save.PlayerMapAreas)
        if (area.MapUnlocked && area.MapAreaNodes)
            for (const PlayerMapAreaNode& node : *area.MapAreaNodes)
                open.mapNodes += node.MapAreaNodeUnlocked && !node.MapAreaNodeCompleted ? 1 : 0;
    return open;
}

// Counts over all areas; an absent list of areas or nodes counts as none. The caller subtracts two
// of these counts to get one day's progress.
int CompletedMapNodes(const JsonPlayerData& save) {
    int total = 0;
    if (!save.PlayerMapAreas) return 0;
    for (const PlayerMapArea& area : *save.PlayerMapAreas)
        if (area.MapAreaNodes)
            for (const PlayerMapAreaNode& node : *area.MapAreaNodes)
                total += node.MapAreaNodeCompleted ? 1 : 0;
    return total;
}

// Called at the end of a day, and the check for an existing entry keeps the first day a feature
// was seen open. A feature that stays closed has no entry at all, and a missing shed counts as
// closed.
void NoteFeatures(PlayerRun& run, int day, const JsonPlayerData& save, const GameData& data,
                  const ToolShedManager* shed) {
    const auto note = [&](const char* name, bool open) {
        if (open && run.featureUnlockDay.count(name) == 0) run.featureUnlockDay[name] = day;
    };
    const int level = save.PlayerCurrentLevel;
    note("map", level >= data.mergeSettings.MapLevelUnlock);
    note("store", level >= data.mergeSettings.StoreLevelUnlock);
    note("inventory", level >= data.mergeSettings.InventoryLevelUnlock);
    note("wheel", level >= WheelOfFortuneManager::kMinimumLevel);
    note("tool shed", shed != nullptr && shed->IsActive());
}

// Runs a frame straight after queueing, so the pause or resume is taken up before the caller goes
// on.
void SendApp(engine::HeadlessBackend& backend, engine::Engine& engine, engine::InputType type) {
    engine::InputEvent e;
    e.type = type;
    backend.Queue(std::move(e));
    engine.Frame();
}

// The main scene's managers once its start routine has run. Coming back from the background
// reloads the scene from the save, so they are looked up again after every resume.
struct MainSceneHandles {
    MainSceneGraph* game = nullptr;
    ToolShedManager* shed = nullptr;
};

MainSceneHandles WaitForMainScene(engine::Engine& engine) {
    MainSceneHandles handles;
    for (int frame = 0; frame < 10; ++frame) {
        engine.Frame();
        engine::SceneObject* graphObject =
            engine::Scenes().FindByName(MainSceneNames::kMainSceneGraph);
        MainSceneGraph* game = graphObject ? graphObject->GetComponent<MainSceneGraph>() : nullptr;
        if (game == nullptr || game->gameManager == nullptr || !game->gameManager->Started() ||
            game->jsonPlayerData == nullptr || game->mergeGridManager == nullptr)
            continue;
        handles.game = game;
        engine::SceneObject* shedObject = engine::Scenes().FindByName(MainSceneNames::kToolShed);
        handles.shed = shedObject ? shedObject->GetComponent<ToolShedManager>() : nullptr;
        return handles;
    }
    return handles;
}

}  // namespace

PlayerRun RunSimulatedPlayer(const PlayerSettings& settings) {
    PlayerRun run;
    run.seed = settings.seed;
    run.days = settings.days;
    run.dayTotals.resize(static_cast<std::size_t>(std::max(settings.days, 0)));
    for (int d = 0; d < settings.days; ++d) run.dayTotals[static_cast<std::size_t>(d)].day = d;
    const double cpuStart = CpuSeconds();
    if (settings.pictures == nullptr) {
        run.error = "no picture manifest";
        return run;
    }
    if (!PrepareDataFolder(settings, run.error)) return run;

    std::mt19937_64 schedule(settings.seed * 0x9E3779B97F4A7C15ull + 1);
    std::vector<SessionPlan> today = PlanDay(schedule);

    engine::Scenes().Reset();
    engine::HeadlessBackend backend(engine::Vec2{540.0f, 960.0f});
    engine::ManualClock clock(static_cast<double>(kSimulationStartUnix) + today.front().start, 0);
    engine::SeededRandom random(settings.seed);
    engine::FakeWeb web;
    engine::Files files(settings.dataFolder, settings.contentDir.parent_path());
    // The desktop advertisements, always filled: a watched one takes its length in play time.
    DesktopAdsSettings adsSettings;
    adsSettings.adSeconds = kAdSeconds;
    adsSettings.skipAfterSeconds = kAdSeconds;
    engine::SeededRandom adsRandom(settings.seed + 1);
    DesktopAdsService ads(adsSettings, adsRandom);
    GameContext context{files, clock, random, web, *settings.pictures, {}, {}};
    context.services.ads = &ads;
    // The syncs come back on for whatever the process does after this player.
    struct SyncingFor {
        explicit SyncingFor(bool sync) : before(engine::Files::Syncing()) {
            engine::Files::SetSyncing(sync);
        }
        ~SyncingFor() { engine::Files::SetSyncing(before); }
        bool before;
    } syncing(!settings.unwatched);
    {
        engine::Engine engine(backend, clock, clock, random, files);
        engine.SetDrawing(!settings.unwatched);
        ads.InstallPump();
        engine::Scenes().Register(kMainSceneIndex, "Main", [&context](engine::Scene& scene) {
            BuildMainScene(scene, context);
        });
        {
            // What the loading scene leaves behind for a new player: the terms accepted and the
            // first puppy chosen, on file.
            JsonPlayerDataManager first(files, clock, random);
            first.LoadJsonFiles();
            first.SetTermsAndPolicyAccepted();
            auto& puppies = first.GetJsonPlayerData().PlayerPuppies;
            if (!puppies || puppies->empty()) first.AddPlayerPuppy(0, "Biscuit", PuppyType::Player);
            // The bot plays through the managers, not the tutorial's pointed taps: a tutorial
            // left waiting on a step would keep its navigation hidden for the whole run, so the
            // simulated player starts with it done.
            const auto& steps = first.GetJsonPlayerData().TutorialStepsCompleted;
            const int stepCount = steps ? static_cast<int>(steps->size()) : 0;
            for (int step = 0; step < stepCount; ++step) first.SetTutorialStepCompleted(step);
            first.SetTutorialCompleted();
            first.SaveJsonPlayerData();
        }
        // Unwatched, a session writes its save once, when the player leaves.
        struct HoldingSavesFor {
            explicit HoldingSavesFor(bool hold) : before(JsonPlayerDataManager::HoldingSaves()) {
                JsonPlayerDataManager::SetHoldingSaves(hold);
            }
            ~HoldingSavesFor() { JsonPlayerDataManager::SetHoldingSaves(before); }
            bool before;
        } holding(settings.unwatched);
        engine::Scenes().LoadScene(kMainSceneIndex);
        MainSceneHandles scene = WaitForMainScene(engine);
        if (scene.game == nullptr) {
            run.error = "the main scene did not start";
            return run;
        }
        std::optional<PlayerBot> bot(std::in_place, *scene.game, scene.shed, &ads);
        Observer observer(run, *scene.game->jsonPlayerData);

        double play = 0.0;
        bool awake = true;
        int sessionIndex = 0;
        for (int day = 0; day < settings.days; ++day) {
            if (day > 0) today = PlanDay(schedule);
            if (!run.error.empty()) break;
            const int nodesAtDayStart = CompletedMapNodes(*scene.game->jsonPlayerData);
            for (const SessionPlan& plan : today) {
                const double start =
                    static_cast<double>(kSimulationStartUnix) + kDaySeconds * day + plan.start;
                if (!awake) {
                    clock.Advance(std::max(0.0, start - clock.UnixTime()));
                    SendApp(backend, engine, engine::InputType::AppResume);
                    scene = WaitForMainScene(engine);
                    if (scene.game == nullptr) {
                        run.error = "the main scene did not come back after a pause";
                        break;
                    }
                    bot.emplace(*scene.game, scene.shed, &ads);
                    observer.Rebind(*scene.game->jsonPlayerData);
                    awake = true;
                }
                const JsonPlayerData& save = *scene.game->jsonPlayerData;
                observer.Observe(day, play);
                SessionRecord session;
                session.day = day;
                session.playSecondsBefore = play;
                const int steps = static_cast<int>(plan.length);
                for (int t = 0; t < steps; ++t) {
                    if (t % 60 == 0) session.energyByMinute.push_back(save.PlayerCurrentEnergy);
                    switch (bot->Act()) {
                        case BotAction::ClaimedLevel:
                            ++session.claims;
                            break;
                        case BotAction::TookFromQueue:
                            ++session.queued;
                            break;
                        case BotAction::HandedIn:
                            ++session.handIns;
                            break;
                        case BotAction::CompletedQuest:
                            ++session.questsCompleted;
                            break;
                        case BotAction::Merged:
                            ++session.merges;
                            break;
                        case BotAction::Consumed:
                            ++session.consumed;
                            break;
                        case BotAction::Collected:
                            ++session.collected;
                            break;
                        case BotAction::Spawned:
                            ++session.spawns;
                            break;
                        case BotAction::BoughtEnergy:
                            ++session.energyBought;
                            break;
                        case BotAction::Sold:
                            ++session.sold;
                            break;
                        case BotAction::ClaimedMapNode:
                            ++session.mapNodes;
                            break;
                        case BotAction::ClaimedAreaReward:
                            ++session.areaRewards;
                            break;
                        case BotAction::UpgradedShed:
                            ++session.shedUpgrades;
                            break;
                        case BotAction::SpunWheel:
                            ++session.wheelSpins;
                            break;
                        case BotAction::WatchedAd:
                            ++session.adsWatched;
                            session.watchingSeconds += 1.0;
                            break;
                        case BotAction::Parked:
                            ++session.parked;
                            break;
                        case BotAction::Unparked:
                            ++session.unparked;
                            break;
                        case BotAction::BoughtBagSlot:
                            ++session.bagSlotsBought;
                            break;
                        case BotAction::Watching:
                            session.watchingSeconds += 1.0;
                            break;
                        case BotAction::None:
                            session.idleSeconds += 1.0;
                            if (bot->BoardFull()) session.fullBoardSeconds += 1.0;
                            if (bot->StarvedOfEnergy()) session.starvedSeconds += 1.0;
                            break;
                    }
                    clock.Advance(1.0);
                    engine.Frame();
                    play += 1.0;
                    observer.Observe(day, play);
                }
                session.lengthSeconds = steps;
                session.levelAtEnd = save.PlayerCurrentLevel;
                // Leaving the game writes the save.
                SendApp(backend, engine, engine::InputType::AppPause);
                if (scene.game->jsonPlayerDataManager != nullptr &&
                    !scene.game->jsonPlayerDataManager->WriteHeldSave())
                    run.error = "the save was not written when the player left";
                awake = false;
                if (session.NoProgress()) {
                    DeadEnd dead;
                    dead.day = day;
                    dead.session = sessionIndex;
                    dead.reason = bot->WhyStuck();
                    if (!settings.deadEndFolder.empty() && run.deadEnds.empty()) {
                        const fs::path target =
                            settings.deadEndFolder / ("seed-" + std::to_string(settings.seed) +
                                                      "-day-" + std::to_string(day));
                        std::error_code ec;
                        fs::remove_all(target, ec);
                        fs::create_directories(target.parent_path(), ec);
                        fs::copy(settings.dataFolder, target, fs::copy_options::recursive, ec);
                        dead.saveFolder = ec ? std::string{} : target.string();
                    }
                    run.deadEnds.push_back(dead);
                }
                run.sessions.push_back(std::move(session));
                ++sessionIndex;
            }
            if (!run.error.empty()) break;
            const JsonPlayerData& save = *scene.game->jsonPlayerData;
            DayTotals& totals = run.dayTotals[static_cast<std::size_t>(day)];
            totals.mapNodes = CompletedMapNodes(save) - nodesAtDayStart;
            for (const SessionRecord& s : run.sessions)
                if (s.day == day) totals.quests += s.questsCompleted;
            // Every quest and node on offer during the day was either done or is still open.
            const OpenOffers open = OpenOffersOf(save, *scene.game->gameData);
            totals.questsOnOffer = totals.quests + open.quests;
            totals.mapNodesOnOffer = totals.mapNodes + open.mapNodes;
            NoteFeatures(run, day, save, *scene.game->gameData, scene.shed);
        }
        run.levelAtEnd = scene.game->jsonPlayerData->PlayerCurrentLevel;
        run.playSeconds = play;
        run.gameSeconds = kDaySeconds * settings.days;
        engine::Tweens().KillAll();
        engine::Scenes().Reset();
    }
    run.cpuSeconds = CpuSeconds() - cpuStart;
    return run;
}

}  // namespace wagtide
