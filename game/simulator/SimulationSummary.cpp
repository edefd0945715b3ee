#include "game/simulator/SimulationSummary.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace wagtide {

using nlohmann::json;

namespace {

// Nearest rank: the smallest value with at least share p of the entries at or below it.
double Quantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0.0;
    // With five values, the median has rank ceil(2.5) = 3, the third smallest, and p = 0.9 has
    // rank ceil(4.5) = 5. Nothing is interpolated, so the result is a value that really occurred.
    auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    // Keeps the index inside the vector: a share of 0 would give rank 0, and rank - 1 would wrap
    // around.
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

// Takes its own copy because the values must be sorted before Quantile can pick by rank.
BandPoint BandAt(double x, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {x, Quantile(values, 0.1), Quantile(values, 0.5), Quantile(values, 0.9)};
}

std::string Fixed(double value, int decimals = 1) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

// An empty percentile prints as "never", which keeps it apart from a real 0.
std::string Cell(const std::optional<double>& value, int decimals = 1) {
    return value ? Fixed(*value, decimals) : std::string("never");
}

// Text longer than the width is left whole, so it shifts the columns after it instead of losing
// letters.
std::string Pad(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Writes null and keeps the key, so a reader of the JSON can tell "not reached" from 0.
json OptionalJson(const std::optional<double>& value) {
    return value ? json(*value) : json(nullptr);
}

json PercentilesJson(const Percentiles& p) {
    return {{"p10", OptionalJson(p.p10)},
            {"median", OptionalJson(p.p50)},
            {"p90", OptionalJson(p.p90)},
            {"count", p.count},
            {"of", p.of}};
}

json DayJson(const DayMeans& d) {
    return {{"day", d.day},
            {"coinsEarned", d.coinsEarned},
            {"coinsSpent", d.coinsSpent},
            {"gemsEarned", d.gemsEarned},
            {"gemsSpent", d.gemsSpent},
            {"energyEarned", d.energyEarned},
            {"energySpent", d.energySpent},
            {"quests", d.quests},
            {"mapNodes", d.mapNodes},
            {"questsOnOffer", d.questsOnOffer},
            {"mapNodesOnOffer", d.mapNodesOnOffer}};
}

json BandJson(const std::vector<BandPoint>& band) {
    // Starting from an explicit array makes an empty band come out as [] and not as null.
    json out = json::array();
    for (const BandPoint& p : band)
        out.push_back({{"x", p.x}, {"p10", p.p10}, {"median", p.p50}, {"p90", p.p90}});
    return out;
}

}  // namespace

// Ranks are counted against `of`, not against the number of values, as if the missing entries were
// larger than all the others. With 6 values of 10, the median is rank 5 and exists, but the 90th
// percentile is rank 9, beyond the sixth value, and stays empty. Dropping the missing entries
// instead would make a level that few players reach look quick to reach.
Percentiles PercentilesOf(std::vector<double> values, int of) {
    Percentiles p;
    std::sort(values.begin(), values.end());
    p.count = static_cast<int>(values.size());
    // A total smaller than the number of values is raised to it, so count never exceeds of.
    p.of = std::max(of, p.count);
    const auto at = [&](double share) -> std::optional<double> {
        // With no entries at all, there is no rank to take and all three percentiles stay empty.
        if (p.of == 0) return std::nullopt;
        auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(p.of)));
        rank = std::max<std::size_t>(rank, 1);
        if (rank > values.size()) return std::nullopt;
        return values[rank - 1];
    };
    p.p10 = at(0.1);
    p.p50 = at(0.5);
    p.p90 = at(0.9);
    return p;
}

SimulationSummary Summarize(const std::vector<PlayerRun>& all, const std::string& content, int days,
                            std::uint64_t seed) {
    SimulationSummary s;
    s.content = content;
    s.days = days;
    s.seed = seed;
    std::vector<const PlayerRun*> runs;
    for (const PlayerRun& run : all) {
        if (!run.error.empty()) {
            ++s.failedPlayers;
            s.errors.push_back("seed " + std::to_string(run.seed) + ": " + run.error);
        } else {
            runs.push_back(&run);
        }
    }
    s.players = static_cast<int>(runs.size());
    const int n = s.players;

    for (int level : ReportedLevels()) {
        std::vector<double> minutes, dayOf;
        for (const PlayerRun* run : runs) {
            if (auto t = run->PlaySecondsToLevel(level)) minutes.push_back(*t / 60.0);
            if (auto d = run->DayOfLevel(level)) dayOf.push_back(*d);
        }
        s.playMinutesToLevel[level] = PercentilesOf(minutes, n);
        s.dayOfLevel[level] = PercentilesOf(dayOf, n);
    }
    std::vector<double> ends, starved, idle, full, lengths;
    double cpu = 0.0, game = 0.0;
    for (const PlayerRun* run : runs) {
        ends.push_back(run->levelAtEnd);
        cpu += run->cpuSeconds;
        game += run->gameSeconds;
        for (const SessionRecord& session : run->sessions) {
            starved.push_back(session.starvedSeconds / 60.0);
            idle.push_back(session.idleSeconds / 60.0);
            full.push_back(session.fullBoardSeconds / 60.0);
            lengths.push_back(session.lengthSeconds / 60.0);
        }
    }
    s.gameSecondsPerCpuSecond = cpu > 0.0 ? game / cpu : 0.0;
    std::vector<int> nodesAtEnd;
    for (const PlayerRun* run : runs) {
        int nodes = 0;
        for (const SessionRecord& session : run->sessions) nodes += session.mapNodes;
        nodesAtEnd.push_back(nodes);
    }
    const int mostNodes =
        nodesAtEnd.empty() ? 0 : *std::max_element(nodesAtEnd.begin(), nodesAtEnd.end());
    for (int atLeast = 1; atLeast <= mostNodes; ++atLeast)
        s.mapNodesFunnel.push_back(
            static_cast<double>(std::count_if(nodesAtEnd.begin(), nodesAtEnd.end(),
                                              [&](int nodes) { return nodes >= atLeast; })) /
            n);
    s.levelAtEnd = PercentilesOf(ends, n);
    s.starvedMinutesPerSession = PercentilesOf(starved, static_cast<int>(starved.size()));
    s.idleMinutesPerSession = PercentilesOf(idle, static_cast<int>(idle.size()));
    s.fullBoardMinutesPerSession = PercentilesOf(full, static_cast<int>(full.size()));
    s.sessionMinutes = PercentilesOf(lengths, static_cast<int>(lengths.size()));

    for (int day = 0; day < days; ++day) {
        DayMeans m;
        m.day = day;
        for (const PlayerRun* run : runs) {
            if (day >= static_cast<int>(run->dayTotals.size())) continue;
            const DayTotals& t = run->dayTotals[static_cast<std::size_t>(day)];
            m.coinsEarned += t.coinsEarned;
            m.coinsSpent += t.coinsSpent;
            m.gemsEarned += t.gemsEarned;
            m.gemsSpent += t.gemsSpent;
            m.energyEarned += t.energyEarned;
            m.energySpent += t.energySpent;
            m.quests += t.quests;
            m.mapNodes += t.mapNodes;
            m.questsOnOffer += t.questsOnOffer;
            m.mapNodesOnOffer += t.mapNodesOnOffer;
        }
        if (n > 0) {
            for (double* v :
                 {&m.coinsEarned, &m.coinsSpent, &m.gemsEarned, &m.gemsSpent, &m.energyEarned,
                  &m.energySpent, &m.quests, &m.mapNodes, &m.questsOnOffer, &m.mapNodesOnOffer})
                *v /= n;
        }
        s.perDay.push_back(m);
        s.meanPerDay.coinsEarned += m.coinsEarned / days;
        s.meanPerDay.coinsSpent += m.coinsSpent / days;
        s.meanPerDay.gemsEarned += m.gemsEarned / days;
        s.meanPerDay.gemsSpent += m.gemsSpent / days;
        s.meanPerDay.energyEarned += m.energyEarned / days;
        s.meanPerDay.energySpent += m.energySpent / days;
        s.meanPerDay.quests += m.quests / days;
        s.meanPerDay.mapNodes += m.mapNodes / days;
        s.meanPerDay.questsOnOffer += m.questsOnOffer / days;
        s.meanPerDay.mapNodesOnOffer += m.mapNodesOnOffer / days;
    }

    std::map<std::string, std::vector<double>> unlocks;
    for (const char* feature : {"map", "store", "inventory", "tool shed"}) unlocks[feature];
    for (const PlayerRun* run : runs)
        for (const auto& [feature, day] : run->featureUnlockDay) unlocks[feature].push_back(day);
    for (auto& [feature, values] : unlocks) s.featureUnlockDay[feature] = PercentilesOf(values, n);

    for (const PlayerRun* run : runs)
        for (const DeadEnd& dead : run->deadEnds)
            s.deadEnds.push_back({run->seed, dead.day, dead.saveFolder, dead.reason});

    // Level over play time: 48 steps up to the longest play.
    double longest = 0.0;
    for (const PlayerRun* run : runs) longest = std::max(longest, run->playSeconds);
    constexpr int kSteps = 48;
    if (n > 0 && longest > 0.0) {
        for (int i = 0; i <= kSteps; ++i) {
            const double seconds = longest * i / kSteps;
            std::vector<double> levels;
            for (const PlayerRun* run : runs) levels.push_back(run->LevelAtPlaySeconds(seconds));
            s.levelBand.push_back(BandAt(seconds / 3600.0, levels));
        }
    }
    // Energy at each minute of a session, while at least half the sessions last that long.
    std::size_t sessions = 0;
    for (const PlayerRun* run : runs) sessions += run->sessions.size();
    for (std::size_t minute = 0;; ++minute) {
        std::vector<double> energy;
        for (const PlayerRun* run : runs)
            for (const SessionRecord& session : run->sessions)
                if (minute < session.energyByMinute.size())
                    energy.push_back(session.energyByMinute[minute]);
        if (energy.empty() || energy.size() * 2 < sessions) break;
        s.energyBand.push_back(BandAt(static_cast<double>(minute), energy));
    }
    return s;
}

// The set keeps each seed once, so a player stuck in several sessions counts as one.
int StuckPlayers(const SimulationSummary& s) {
    std::set<std::uint64_t> seeds;
    for (const DeadEndEntry& d : s.deadEnds) seeds.insert(d.seed);
    return static_cast<int>(seeds.size());
}

std::string SummaryText(const SimulationSummary& s) {
    std::ostringstream out;
    out << "Balance simulation of " << s.content << ": " << s.players << " players, " << s.days
        << " days of game time each, seed " << s.seed << "\n";
    if (s.failedPlayers > 0) {
        out << s.failedPlayers << " players failed:\n";
        for (const auto& e : s.errors) out << "  " << e << "\n";
    }
    out << "\n"
        << Pad("time to level", 24) << Pad("p10", 10) << Pad("median", 10) << Pad("p90", 10)
        << "reached\n";
    for (int level : ReportedLevels()) {
        const Percentiles& m = s.playMinutesToLevel.at(level);
        const Percentiles& d = s.dayOfLevel.at(level);
        out << Pad("level " + std::to_string(level) + "  play min", 24) << Pad(Cell(m.p10), 10)
            << Pad(Cell(m.p50), 10) << Pad(Cell(m.p90), 10) << m.count << "/" << m.of << "\n";
        out << Pad("          game day", 24) << Pad(Cell(d.p10, 0), 10) << Pad(Cell(d.p50, 0), 10)
            << Pad(Cell(d.p90, 0), 10) << "\n";
    }
    out << Pad("level at the end", 24) << Pad(Cell(s.levelAtEnd.p10, 0), 10)
        << Pad(Cell(s.levelAtEnd.p50, 0), 10) << Pad(Cell(s.levelAtEnd.p90, 0), 10) << "\n";
    out << "\n"
        << Pad("per session", 24) << Pad("p10", 10) << Pad("median", 10) << Pad("p90", 10)
        << "sessions\n";
    out << Pad("energy-starved min", 24) << Pad(Cell(s.starvedMinutesPerSession.p10), 10)
        << Pad(Cell(s.starvedMinutesPerSession.p50), 10)
        << Pad(Cell(s.starvedMinutesPerSession.p90), 10) << s.starvedMinutesPerSession.of << "\n";
    out << Pad("no move at all min", 24) << Pad(Cell(s.idleMinutesPerSession.p10), 10)
        << Pad(Cell(s.idleMinutesPerSession.p50), 10) << Pad(Cell(s.idleMinutesPerSession.p90), 10)
        << "\n";
    out << Pad("  of it board full min", 24) << Pad(Cell(s.fullBoardMinutesPerSession.p10), 10)
        << Pad(Cell(s.fullBoardMinutesPerSession.p50), 10)
        << Pad(Cell(s.fullBoardMinutesPerSession.p90), 10) << "\n";
    out << Pad("session length min", 24) << Pad(Cell(s.sessionMinutes.p10), 10)
        << Pad(Cell(s.sessionMinutes.p50), 10) << Pad(Cell(s.sessionMinutes.p90), 10) << "\n";
    out << "\n" << Pad("per day (mean)", 24) << Pad("earned", 10) << "spent\n";
    out << Pad("coins", 24) << Pad(Fixed(s.meanPerDay.coinsEarned), 10)
        << Fixed(s.meanPerDay.coinsSpent) << "\n";
    out << Pad("gems", 24) << Pad(Fixed(s.meanPerDay.gemsEarned), 10)
        << Fixed(s.meanPerDay.gemsSpent) << "\n";
    out << Pad("energy", 24) << Pad(Fixed(s.meanPerDay.energyEarned), 10)
        << Fixed(s.meanPerDay.energySpent) << "\n";
    out << "\n" << Pad("per day (mean)", 24) << Pad("done", 10) << "on offer\n";
    out << Pad("quests", 24) << Pad(Fixed(s.meanPerDay.quests), 10)
        << Fixed(s.meanPerDay.questsOnOffer) << "\n";
    out << Pad("map nodes", 24) << Pad(Fixed(s.meanPerDay.mapNodes), 10)
        << Fixed(s.meanPerDay.mapNodesOnOffer) << "\n";
    out << "\n"
        << Pad("first day open", 24) << Pad("p10", 10) << Pad("median", 10) << Pad("p90", 10)
        << "players\n";
    for (const auto& [feature, p] : s.featureUnlockDay)
        out << Pad(feature, 24) << Pad(Cell(p.p10, 0), 10) << Pad(Cell(p.p50, 0), 10)
            << Pad(Cell(p.p90, 0), 10) << p.count << "/" << p.of << "\n";
    out << "\ndead ends (a whole session with no progress possible): " << s.deadEnds.size()
        << " sessions of " << StuckPlayers(s) << " players\n";
    // The first dead end of each player, with how many sessions were stuck in all.
    std::map<std::uint64_t, int> stuckSessions;
    for (const DeadEndEntry& d : s.deadEnds) ++stuckSessions[d.seed];
    std::uint64_t lastSeed = 0;
    bool first = true;
    for (const DeadEndEntry& d : s.deadEnds) {
        if (!first && d.seed == lastSeed) continue;
        first = false;
        lastSeed = d.seed;
        out << "  seed " << d.seed << ", day " << d.day << ": " << d.reason << " ("
            << stuckSessions[d.seed] << " stuck sessions)"
            << (d.saveFolder.empty() ? std::string{}
                                     : "\n    replay: wagtide --data-dir " + d.saveFolder)
            << "\n";
    }
    out << "\nsimulated game time per CPU second: " << Fixed(s.gameSecondsPerCpuSecond / 3600.0, 2)
        << " hours\n";
    return out.str();
}

std::string SummaryJson(const SimulationSummary& s) {
    json j;
    j["content"] = s.content;
    j["players"] = s.players;
    j["days"] = s.days;
    j["seed"] = s.seed;
    j["failedPlayers"] = s.failedPlayers;
    j["errors"] = s.errors;
    j["playMinutesToLevel"] = json::object();
    j["dayOfLevel"] = json::object();
    for (int level : ReportedLevels()) {
        j["playMinutesToLevel"][std::to_string(level)] =
            PercentilesJson(s.playMinutesToLevel.at(level));
        j["dayOfLevel"][std::to_string(level)] = PercentilesJson(s.dayOfLevel.at(level));
    }
    j["levelAtEnd"] = PercentilesJson(s.levelAtEnd);
    j["starvedMinutesPerSession"] = PercentilesJson(s.starvedMinutesPerSession);
    j["idleMinutesPerSession"] = PercentilesJson(s.idleMinutesPerSession);
    j["fullBoardMinutesPerSession"] = PercentilesJson(s.fullBoardMinutesPerSession);
    j["sessionMinutes"] = PercentilesJson(s.sessionMinutes);
    j["perDay"] = json::array();
    for (const DayMeans& d : s.perDay) j["perDay"].push_back(DayJson(d));
    j["meanPerDay"] = DayJson(s.meanPerDay);
    j["featureUnlockDay"] = json::object();
    for (const auto& [feature, p] : s.featureUnlockDay)
        j["featureUnlockDay"][feature] = PercentilesJson(p);
    j["deadEnds"] = json::array();
    for (const DeadEndEntry& d : s.deadEnds)
        j["deadEnds"].push_back(
            {{"seed", d.seed}, {"day", d.day}, {"saveFolder", d.saveFolder}, {"reason", d.reason}});
    j["mapNodesFunnel"] = s.mapNodesFunnel;
    j["levelOverPlayHours"] = BandJson(s.levelBand);
    j["energyOverSessionMinutes"] = BandJson(s.energyBand);
    j["gameSecondsPerCpuSecond"] = s.gameSecondsPerCpuSecond;
    return j.dump(2) + "\n";
}

std::string CompareText(const SimulationSummary& a, const SimulationSummary& b) {
    std::ostringstream out;
    out << "A: " << a.content << "\nB: " << b.content << "\n(" << a.players << " and " << b.players
        << " players on the same seeds from " << a.seed << ", " << a.days << " days)\n\n"
        << Pad("figure", 34) << Pad("A", 10) << Pad("B", 10) << "B - A\n";
    const auto row = [&](const std::string& name, const std::optional<double>& x,
                         const std::optional<double>& y) {
        out << Pad(name, 34) << Pad(Cell(x), 10) << Pad(Cell(y), 10)
            << (x && y ? (*y - *x >= 0 ? "+" : "") + Fixed(*y - *x) : std::string("-")) << "\n";
    };
    for (int level : ReportedLevels())
        row("median play min to level " + std::to_string(level), a.playMinutesToLevel.at(level).p50,
            b.playMinutesToLevel.at(level).p50);
    for (int level : ReportedLevels())
        row("median day of level " + std::to_string(level), a.dayOfLevel.at(level).p50,
            b.dayOfLevel.at(level).p50);
    row("median level at the end", a.levelAtEnd.p50, b.levelAtEnd.p50);
    row("median energy-starved min/session", a.starvedMinutesPerSession.p50,
        b.starvedMinutesPerSession.p50);
    row("p90 energy-starved min/session", a.starvedMinutesPerSession.p90,
        b.starvedMinutesPerSession.p90);
    row("median no-move min/session", a.idleMinutesPerSession.p50, b.idleMinutesPerSession.p50);
    row("coins earned per day", a.meanPerDay.coinsEarned, b.meanPerDay.coinsEarned);
    row("coins spent per day", a.meanPerDay.coinsSpent, b.meanPerDay.coinsSpent);
    row("gems earned per day", a.meanPerDay.gemsEarned, b.meanPerDay.gemsEarned);
    row("gems spent per day", a.meanPerDay.gemsSpent, b.meanPerDay.gemsSpent);
    row("energy spent per day", a.meanPerDay.energySpent, b.meanPerDay.energySpent);
    row("quests per day", a.meanPerDay.quests, b.meanPerDay.quests);
    row("map nodes per day", a.meanPerDay.mapNodes, b.meanPerDay.mapNodes);
    row("quests offered per day", a.meanPerDay.questsOnOffer, b.meanPerDay.questsOnOffer);
    row("map nodes open per day", a.meanPerDay.mapNodesOnOffer, b.meanPerDay.mapNodesOnOffer);
    for (const auto& [feature, p] : a.featureUnlockDay)
        if (b.featureUnlockDay.count(feature))
            row("median first day of " + feature, p.p50, b.featureUnlockDay.at(feature).p50);
    row("dead ends", static_cast<double>(a.deadEnds.size()),
        static_cast<double>(b.deadEnds.size()));
    return out.str();
}

}  // namespace wagtide
