#include "game/simulator/PlayerRun.h"

#include <nlohmann/json.hpp>

namespace wagtide {

using nlohmann::json;

// Returns the first entry at or above the level, which is the earliest as long as the list rises,
// the order the simulation appends in. With level 2 at 100 s and level 3 at 250 s, asking for 3
// gives 250 and asking for 4 gives no value; zero and below give 0.0 without a search.
std::optional<double> PlayerRun::PlaySecondsToLevel(int level) const {
    if (level <= 0) return 0.0;
    for (const LevelReached& reached : levels)
        if (reached.level >= level) return reached.playSeconds;
    return std::nullopt;
}

// Same search and same need for a rising list as PlaySecondsToLevel. Days count from 0, so an
// answer of 0 is the first day, while a level not reached gives no value.
std::optional<int> PlayerRun::DayOfLevel(int level) const {
    if (level <= 0) return 0;
    for (const LevelReached& reached : levels)
        if (reached.level >= level) return reached.day;
    return std::nullopt;
}

// Looks at the whole list and keeps the highest match, so this one does not depend on its order.
// An entry exactly at the given time counts, and a time before the first entry gives 0.
int PlayerRun::LevelAtPlaySeconds(double playSeconds) const {
    int level = 0;
    for (const LevelReached& reached : levels)
        if (reached.playSeconds <= playSeconds) level = std::max(level, reached.level);
    return level;
}

namespace {

json SessionJson(const SessionRecord& s) {
    return {{"day", s.day},
            {"playSecondsBefore", s.playSecondsBefore},
            {"lengthSeconds", s.lengthSeconds},
            {"merges", s.merges},
            {"spawns", s.spawns},
            {"consumed", s.consumed},
            {"claims", s.claims},
            {"handIns", s.handIns},
            {"questsCompleted", s.questsCompleted},
            {"collected", s.collected},
            {"queued", s.queued},
            {"sold", s.sold},
            {"energyBought", s.energyBought},
            {"mapNodes", s.mapNodes},
            {"areaRewards", s.areaRewards},
            {"shedUpgrades", s.shedUpgrades},
            {"wheelSpins", s.wheelSpins},
            {"adsWatched", s.adsWatched},
            {"parked", s.parked},
            {"unparked", s.unparked},
            {"bagSlotsBought", s.bagSlotsBought},
            {"watchingSeconds", s.watchingSeconds},
            {"starvedSeconds", s.starvedSeconds},
            {"idleSeconds", s.idleSeconds},
            {"fullBoardSeconds", s.fullBoardSeconds},
            {"energyByMinute", s.energyByMinute},
            {"levelAtEnd", s.levelAtEnd}};
}

// at() throws on a missing key, so one incomplete session makes the whole run unreadable through
// the catch in PlayerRunFromJson.
SessionRecord SessionFrom(const json& j) {
    SessionRecord s;
    s.day = j.at("day");
    s.playSecondsBefore = j.at("playSecondsBefore");
    s.lengthSeconds = j.at("lengthSeconds");
    s.merges = j.at("merges");
    s.spawns = j.at("spawns");
    s.consumed = j.at("consumed");
    s.claims = j.at("claims");
    s.handIns = j.at("handIns");
    s.questsCompleted = j.at("questsCompleted");
    s.collected = j.at("collected");
    s.queued = j.at("queued");
    s.sold = j.at("sold");
    s.energyBought = j.at("energyBought");
    // Runs written before the bot used the map, the shed, the wheel, ads and the bag lack these.
    s.mapNodes = j.value("mapNodes", 0);
    s.areaRewards = j.value("areaRewards", 0);
    s.shedUpgrades = j.value("shedUpgrades", 0);
    s.wheelSpins = j.value("wheelSpins", 0);
    s.adsWatched = j.value("adsWatched", 0);
    s.parked = j.value("parked", 0);
    s.unparked = j.value("unparked", 0);
    s.bagSlotsBought = j.value("bagSlotsBought", 0);
    // The default is 0.0 because its type decides what value() returns; a plain 0 would cut the
    // stored seconds to whole ones.
    s.watchingSeconds = j.value("watchingSeconds", 0.0);
    s.starvedSeconds = j.at("starvedSeconds");
    s.idleSeconds = j.at("idleSeconds");
    s.fullBoardSeconds = j.at("fullBoardSeconds");
    s.energyByMinute = j.at("energyByMinute").get<std::vector<int>>();
    s.levelAtEnd = j.at("levelAtEnd");
    return s;
}

}  // namespace

std::string PlayerRunToJson(const PlayerRun& run) {
    json j;
    j["seed"] = run.seed;
    j["days"] = run.days;
    j["levelAtEnd"] = run.levelAtEnd;
    j["playSeconds"] = run.playSeconds;
    j["gameSeconds"] = run.gameSeconds;
    j["cpuSeconds"] = run.cpuSeconds;
    j["error"] = run.error;
    j["levels"] = json::array();
    for (const auto& l : run.levels)
        j["levels"].push_back({{"level", l.level}, {"playSeconds", l.playSeconds}, {"day", l.day}});
    j["sessions"] = json::array();
    for (const auto& s : run.sessions) j["sessions"].push_back(SessionJson(s));
    j["dayTotals"] = json::array();
    for (const auto& d : run.dayTotals)
        j["dayTotals"].push_back({{"day", d.day},
                                  {"coinsEarned", d.coinsEarned},
                                  {"coinsSpent", d.coinsSpent},
                                  {"gemsEarned", d.gemsEarned},
                                  {"gemsSpent", d.gemsSpent},
                                  {"energyEarned", d.energyEarned},
                                  {"energySpent", d.energySpent},
                                  {"quests", d.quests},
                                  {"mapNodes", d.mapNodes},
                                  {"questsOnOffer", d.questsOnOffer},
                                  {"mapNodesOnOffer", d.mapNodesOnOffer}});
    j["deadEnds"] = json::array();
    for (const auto& d : run.deadEnds)
        j["deadEnds"].push_back({{"day", d.day},
                                 {"session", d.session},
                                 {"saveFolder", d.saveFolder},
                                 {"reason", d.reason}});
    j["featureUnlockDay"] = run.featureUnlockDay;
    return j.dump();
}

bool PlayerRunFromJson(const std::string& text, PlayerRun& run, std::string& error) {
    try {
        const json j = json::parse(text);
        run = PlayerRun{};
        run.seed = j.at("seed");
        run.days = j.at("days");
        run.levelAtEnd = j.at("levelAtEnd");
        run.playSeconds = j.at("playSeconds");
        run.gameSeconds = j.at("gameSeconds");
        run.cpuSeconds = j.at("cpuSeconds");
        run.error = j.at("error");
        for (const auto& l : j.at("levels"))
            run.levels.push_back({l.at("level"), l.at("playSeconds"), l.at("day")});
        for (const auto& s : j.at("sessions")) run.sessions.push_back(SessionFrom(s));
        for (const auto& d : j.at("dayTotals")) {
            DayTotals t;
            t.day = d.at("day");
            t.coinsEarned = d.at("coinsEarned");
            t.coinsSpent = d.at("coinsSpent");
            t.gemsEarned = d.at("gemsEarned");
            t.gemsSpent = d.at("gemsSpent");
            t.energyEarned = d.at("energyEarned");
            t.energySpent = d.at("energySpent");
            t.quests = d.at("quests");
            t.mapNodes = d.at("mapNodes");
            t.questsOnOffer = d.value("questsOnOffer", 0);
            t.mapNodesOnOffer = d.value("mapNodesOnOffer", 0);
            run.dayTotals.push_back(t);
        }
        for (const auto& d : j.at("deadEnds"))
            run.deadEnds.push_back(
                {d.at("day"), d.at("session"), d.at("saveFolder"), d.at("reason")});
        run.featureUnlockDay = j.at("featureUnlockDay").get<std::map<std::string, int>>();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace wagtide
