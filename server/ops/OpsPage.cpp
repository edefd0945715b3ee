#include "server/ops/OpsPage.h"

#include "engine/charts/SvgChart.h"
#include "engine/charts/XmlText.h"
#include "server/TimeText.h"
#include "server/ops/OpsFacts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace wagtide::server {
namespace {

using engine::EscapeXml;
using nlohmann::json;

constexpr const char* kReal = "#E8743B";
constexpr const char* kSimulated = "#4A90C2";
constexpr const char* kThird = "#7DBE6B";

std::string DayText(std::int64_t day) {
    return FormatIsoUtc(day * kMsPerDay).substr(0, 10);
}

std::string Fixed(double value, int decimals = 1) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string Share(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return "-";
    return Fixed(100.0 * static_cast<double>(part) / static_cast<double>(whole)) + " %";
}

const std::map<std::int64_t, std::int64_t>& Buckets(const OpsFigures& figures,
                                                    const std::string& metric, std::int64_t key) {
    static const std::map<std::int64_t, std::int64_t> none;
    auto it = figures.histogram.find({metric, key});
    return it == figures.histogram.end() ? none : it->second;
}

std::int64_t Total(const std::map<std::int64_t, std::int64_t>& buckets) {
    std::int64_t total = 0;
    for (const auto& [bucket, count] : buckets) total += std::max<std::int64_t>(count, 0);
    return total;
}

// The bucket at share p of the devices (nearest rank), or nothing when there are none.
std::optional<std::int64_t> BucketAt(const std::map<std::int64_t, std::int64_t>& buckets,
                                     double p) {
    const std::int64_t total = Total(buckets);
    if (total == 0) return std::nullopt;
    const auto rank = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::ceil(p * static_cast<double>(total))));
    std::int64_t seen = 0;
    for (const auto& [bucket, count] : buckets) {
        seen += std::max<std::int64_t>(count, 0);
        if (seen >= rank) return bucket;
    }
    return buckets.rbegin()->first;
}

std::string Approx(const std::optional<std::int64_t>& bucket) {
    if (!bucket) return "-";
    const double value = BucketValue(static_cast<int>(*bucket));
    return value < 10 ? Fixed(value) : Fixed(value, 0);
}

std::optional<double> MedianMinutes(const OpsFigures& figures, int level) {
    auto bucket = BucketAt(Buckets(figures, "minutes", level), 0.5);
    if (!bucket) return std::nullopt;
    return BucketValue(static_cast<int>(*bucket));
}

std::string Cell(const std::optional<double>& value) {
    return value ? Fixed(*value) : "-";
}

std::string NodeName(std::int64_t key) {
    return "area " + std::to_string(key / 1000 + 1) + " node " + std::to_string(key % 1000 + 1);
}

std::string TableHtml(const OpsTable& table) {
    std::ostringstream out;
    out << "<div class=\"scroll\"><table data-table=\"" << EscapeXml(table.name) << "\"><tr>";
    for (const auto& h : table.header) out << "<th>" << EscapeXml(h) << "</th>";
    out << "</tr>\n";
    for (const auto& row : table.rows) {
        out << "<tr>";
        for (const auto& cell : row) out << "<td>" << EscapeXml(cell) << "</td>";
        out << "</tr>\n";
    }
    out << "</table></div><p class=\"csv\"><a href=\"/ops/" << EscapeXml(table.name) << ".csv\">"
        << EscapeXml(table.name) << ".csv</a></p>\n";
    return out.str();
}

const OpsTable* Find(const std::vector<OpsTable>& tables, const std::string& name) {
    for (const auto& t : tables)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace

std::optional<SimulationCurves> ReadSimulationSummary(const std::string& text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("levelOverPlayHours") ||
        !j["levelOverPlayHours"].is_array()) {
        error = "not a simulation's summary.json (no levelOverPlayHours)";
        return std::nullopt;
    }
    SimulationCurves curves;
    const auto text_of = [&](const char* name) {
        auto it = j.find(name);
        if (it == j.end()) return std::string();
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    curves.label =
        text_of("content") + " · " + text_of("players") + " players · " + text_of("days") + " days";
    for (const json& point : j["levelOverPlayHours"])
        if (point.is_object() && point.value("x", json()).is_number() &&
            point.value("median", json()).is_number())
            curves.levelOverHours.push_back(
                {point["x"].get<double>(), point["median"].get<double>()});
    if (auto it = j.find("playMinutesToLevel"); it != j.end() && it->is_object())
        for (const auto& [level, p] : it->items()) {
            if (!p.is_object() || !p.value("median", json()).is_number()) continue;
            try {
                curves.minutesToLevel[std::stoi(level)] = p["median"].get<double>();
            } catch (...) {
            }
        }
    if (auto it = j.find("mapNodesFunnel"); it != j.end() && it->is_array())
        for (const json& share : *it)
            if (share.is_number()) curves.mapNodesFunnel.push_back(share.get<double>());
    return curves;
}

std::vector<OpsTable> OpsTables(const OpsFigures& figures, const SimulationCurves* simulation,
                                std::int64_t nowMs) {
    std::vector<OpsTable> tables;
    const std::int64_t today = DayOf(nowMs);

    OpsTable players{"players",
                     "Devices per day",
                     {"day", "devices seen", "new devices", "back after 1 day", "back after 3 days",
                      "back after 7 days", "uploads"},
                     {}};
    for (const OpsDay& d : figures.days) {
        const auto back = [&](int later, std::int64_t count) {
            return d.day + later > today ? std::string("-") : Share(count, d.fresh);
        };
        players.rows.push_back({DayText(d.day), std::to_string(d.seen), std::to_string(d.fresh),
                                back(1, d.back1), back(3, d.back3), back(7, d.back7),
                                std::to_string(d.uploads)});
    }
    tables.push_back(std::move(players));

    const auto& levels = Buckets(figures, "level", 0);
    OpsTable levelTable{"levels",
                        "Level of each device's latest save, and what it holds",
                        {"level", "devices", "coins p10", "coins median", "coins p90", "gems p10",
                         "gems median", "gems p90"},
                        {}};
    for (const auto& [level, count] : levels) {
        if (count <= 0) continue;
        const auto& coins = Buckets(figures, "coins", level);
        const auto& gems = Buckets(figures, "gems", level);
        levelTable.rows.push_back({std::to_string(level), std::to_string(count),
                                   Approx(BucketAt(coins, 0.1)), Approx(BucketAt(coins, 0.5)),
                                   Approx(BucketAt(coins, 0.9)), Approx(BucketAt(gems, 0.1)),
                                   Approx(BucketAt(gems, 0.5)), Approx(BucketAt(gems, 0.9))});
    }
    tables.push_back(std::move(levelTable));

    OpsTable tutorial{"tutorial", "Tutorial funnel", {"step", "devices past it", "share"}, {}};
    for (const auto& [key, buckets] : figures.histogram) {
        if (key.first != "step") continue;
        const std::int64_t count = Total(buckets);
        tutorial.rows.push_back(
            {std::to_string(key.second + 1), std::to_string(count), Share(count, figures.devices)});
    }
    tables.push_back(std::move(tutorial));

    OpsTable map{"map", "Map funnel", {"node", "devices that restored it", "share"}, {}};
    for (const auto& [key, buckets] : figures.histogram) {
        if (key.first != "node") continue;
        const std::int64_t count = Total(buckets);
        map.rows.push_back(
            {NodeName(key.second), std::to_string(count), Share(count, figures.devices)});
    }
    tables.push_back(std::move(map));

    OpsTable progressFunnel{"mapprogress",
                            "Devices with at least n map nodes restored",
                            {"nodes", "devices", "share", "simulated share"},
                            {}};
    {
        const auto& nodes = Buckets(figures, "nodes", 0);
        const std::int64_t most = nodes.empty() ? 0 : nodes.rbegin()->first;
        const std::int64_t simulated =
            simulation ? static_cast<std::int64_t>(simulation->mapNodesFunnel.size()) : 0;
        for (std::int64_t atLeast = 1; atLeast <= std::max(most, simulated) && atLeast <= 200;
             ++atLeast) {
            std::int64_t count = 0;
            for (const auto& [bucket, devices] : nodes)
                if (bucket >= atLeast) count += std::max<std::int64_t>(devices, 0);
            progressFunnel.rows.push_back(
                {std::to_string(atLeast), std::to_string(count), Share(count, figures.devices),
                 atLeast <= simulated
                     ? Fixed(100 *
                             simulation->mapNodesFunnel[static_cast<std::size_t>(atLeast - 1)]) +
                           " %"
                     : std::string("-")});
        }
    }
    tables.push_back(std::move(progressFunnel));

    OpsTable minutes{"minutes",
                     "Median play minutes to a level",
                     {"level", "devices that got there", "real", "simulated"},
                     {}};
    for (int level : {5, 10, 20}) {
        std::optional<double> simulated;
        if (simulation)
            if (auto it = simulation->minutesToLevel.find(level);
                it != simulation->minutesToLevel.end())
                simulated = it->second;
        minutes.rows.push_back({std::to_string(level),
                                std::to_string(Total(Buckets(figures, "minutes", level))),
                                Cell(MedianMinutes(figures, level)), Cell(simulated)});
    }
    tables.push_back(std::move(minutes));

    OpsTable progress{
        "progress", "Progress of the latest saves", {"figure", "p10", "median", "p90"}, {}};
    const auto exact = [](const std::optional<std::int64_t>& v) {
        return v ? std::to_string(*v) : std::string("-");
    };
    for (const auto& [metric, title] :
         std::vector<std::pair<std::string, std::string>>{{"steps", "tutorial steps done"},
                                                          {"nodes", "map nodes restored"},
                                                          {"areas", "map areas open"}}) {
        const auto& b = Buckets(figures, metric, 0);
        progress.rows.push_back(
            {title, exact(BucketAt(b, 0.1)), exact(BucketAt(b, 0.5)), exact(BucketAt(b, 0.9))});
    }
    const auto& hearts = Buckets(figures, "hearts", 0);
    progress.rows.push_back({"puppy's hearts (about)", Approx(BucketAt(hearts, 0.1)),
                             Approx(BucketAt(hearts, 0.5)), Approx(BucketAt(hearts, 0.9))});
    tables.push_back(std::move(progress));

    OpsTable money{"money",
                   "Purchases and advertisements per day",
                   {"day", "in-app purchases", "advertisements watched"},
                   {}};
    for (const OpsDay& d : figures.days)
        money.rows.push_back({DayText(d.day), std::to_string(d.purchases), std::to_string(d.ads)});
    tables.push_back(std::move(money));

    OpsTable feedback{"feedback", "Latest feedback", {"time", "device", "message"}, {}};
    for (const OpsFeedback& f : figures.feedback)
        feedback.rows.push_back(
            {FormatIsoUtc(f.receivedAtMs).substr(0, 19) + "Z", ShortDevice(f.device), f.message});
    tables.push_back(std::move(feedback));
    return tables;
}

std::string OpsCsv(const OpsTable& table) {
    const auto cell = [](std::string text) {
        if (!text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos &&
            !(text.front() == '-' && text.size() == 1) &&
            !(text.front() == '-' && text.size() > 1 &&
              std::isdigit(static_cast<unsigned char>(text[1]))))
            text = "'" + text;
        if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
        std::string quoted = "\"";
        for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    };
    std::string out;
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cell(cells[i]);
        out += "\r\n";
    };
    line(table.header);
    for (const auto& row : table.rows) line(row);
    return out;
}

std::string OpsSignInHtml(const std::string& message) {
    std::ostringstream out;
    out << R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Wagtide operations: sign in</title>
<style>
body { margin: 0; background: #FCEFDC; color: #5A3E2B; font-family: Quicksand, "DejaVu Sans", sans-serif; }
form { max-width: 360px; margin: 12vh auto; background: #FFF8EE; padding: 24px; border-radius: 18px; }
input { width: 100%; box-sizing: border-box; font-size: 18px; padding: 10px; margin: 8px 0; }
button { font-size: 18px; padding: 10px 18px; border-radius: 10px; border: 0; background: #E8743B; color: white; }
</style></head><body>
<form method="post" action="/ops/signin"><h1>Wagtide operations</h1>
<p>)" << EscapeXml(message)
        << R"(</p>
<input type="text" name="user" value="operator" autocomplete="username" hidden>
<label>Operator's token <input type="password" name="token" autocomplete="current-password" autofocus></label>
<button type="submit">Sign in</button></form></body></html>
)";
    return out.str();
}

std::string OpsPageHtml(const OpsFigures& figures, const OpsQuery& query,
                        const SimulationCurves* simulation, const std::string& simulationNote,
                        std::int64_t nowMs) {
    using engine::BarChartSvg;
    using engine::BarSeries;
    using engine::LineChartSvg;
    using engine::LineSeries;
    const std::vector<OpsTable> tables = OpsTables(figures, simulation, nowMs);
    const std::int64_t today = DayOf(nowMs);

    std::vector<std::string> dayLabels;
    BarSeries seen{"devices seen", kReal, {}}, fresh{"new devices", kSimulated, {}};
    BarSeries purchases{"purchases", kReal, {}}, ads{"ads watched", kThird, {}};
    LineSeries back1{"after 1 day", kReal, {}}, back3{"after 3 days", kSimulated, {}},
        back7{"after 7 days", kThird, {}};
    for (const OpsDay& d : figures.days) {
        dayLabels.push_back(DayText(d.day).substr(5));
        seen.values.push_back(static_cast<double>(d.seen));
        fresh.values.push_back(static_cast<double>(d.fresh));
        purchases.values.push_back(static_cast<double>(d.purchases));
        ads.values.push_back(static_cast<double>(d.ads));
        const double x = static_cast<double>(d.day - (figures.days.front().day));
        const auto add = [&](LineSeries& s, int later, std::int64_t count) {
            if (d.fresh > 0 && d.day + later <= today)
                s.points.push_back(
                    {x, 100.0 * static_cast<double>(count) / static_cast<double>(d.fresh)});
        };
        add(back1, 1, d.back1);
        add(back3, 3, d.back3);
        add(back7, 7, d.back7);
    }
    // Bars stay readable on a phone: at most the last 31 days are drawn (the table has all).
    const auto lastDays = [](std::vector<std::string> labels, std::vector<BarSeries> series) {
        const std::size_t keep = 31;
        if (labels.size() > keep) {
            labels.erase(labels.begin(), labels.end() - static_cast<long>(keep));
            for (auto& s : series)
                s.values.erase(s.values.begin(), s.values.end() - static_cast<long>(keep));
        }
        return std::make_pair(labels, series);
    };

    std::vector<std::string> levelLabels;
    BarSeries levelBars{"devices", kReal, {}};
    for (const auto& [level, count] : Buckets(figures, "level", 0)) {
        if (count <= 0) continue;
        levelLabels.push_back(std::to_string(level));
        levelBars.values.push_back(static_cast<double>(count));
    }
    LineSeries realLevels{"players", kReal, {}};
    realLevels.points.push_back({0, 0});
    for (int level = 1; level <= 60; ++level)
        if (auto minutes = MedianMinutes(figures, level))
            realLevels.points.push_back({*minutes / 60.0, static_cast<double>(level)});
    std::sort(realLevels.points.begin(), realLevels.points.end());
    std::vector<LineSeries> levelLines{realLevels};
    if (simulation)
        levelLines.push_back({"simulated", kSimulated, simulation->levelOverHours, true});

    std::vector<std::string> stepLabels, nodeLabels;
    BarSeries stepBars{"past the step", kReal, {}}, nodeBars{"restored it", kReal, {}};
    for (const auto& [key, buckets] : figures.histogram) {
        const double share = figures.devices > 0 ? 100.0 * static_cast<double>(Total(buckets)) /
                                                       static_cast<double>(figures.devices)
                                                 : 0;
        if (key.first == "step") {
            stepLabels.push_back(std::to_string(key.second + 1));
            stepBars.values.push_back(share);
        } else if (key.first == "node" && nodeLabels.size() < 40) {
            nodeLabels.push_back(std::to_string(key.second / 1000 + 1) + "." +
                                 std::to_string(key.second % 1000 + 1));
            nodeBars.values.push_back(share);
        }
    }
    std::vector<std::string> progressLabels;
    BarSeries progressReal{"players", kReal, {}}, progressSimulated{"simulated", kSimulated, {}};
    if (const OpsTable* t = Find(tables, "mapprogress"))
        for (const auto& row : t->rows) {
            if (progressLabels.size() >= 40) break;
            progressLabels.push_back(row[0]);
            const auto percent = [](const std::string& cell) {
                return cell == "-" ? 0.0 : std::atof(cell.c_str());
            };
            progressReal.values.push_back(percent(row[2]));
            progressSimulated.values.push_back(percent(row[3]));
        }
    std::vector<BarSeries> progressSeries{progressReal};
    if (simulation) progressSeries.push_back(progressSimulated);
    LineSeries coinLine{"median coins", kReal, {}}, gemLine{"median gems", kSimulated, {}};
    for (const auto& [level, count] : Buckets(figures, "level", 0)) {
        if (count <= 0) continue;
        if (auto b = BucketAt(Buckets(figures, "coins", level), 0.5))
            coinLine.points.push_back(
                {static_cast<double>(level), BucketValue(static_cast<int>(*b))});
        if (auto b = BucketAt(Buckets(figures, "gems", level), 0.5))
            gemLine.points.push_back(
                {static_cast<double>(level), BucketValue(static_cast<int>(*b))});
    }

    std::ostringstream out;
    out << R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Wagtide operations</title>
<style>
body { margin: 0; background: #FCEFDC; color: #5A3E2B; font-family: Quicksand, "DejaVu Sans", sans-serif; }
header { background: linear-gradient(#FFB36B, #F59A4A); color: white; padding: 14px 20px; border-radius: 0 0 20px 20px; }
header h1 { margin: 0; font-size: 24px; }
header form { display: flex; flex-wrap: wrap; gap: 8px; align-items: center; margin-top: 8px; }
input, button { font-size: 16px; padding: 6px 8px; border-radius: 8px; border: 1px solid #EADCC8; }
main { padding: 12px; display: grid; gap: 14px; grid-template-columns: repeat(auto-fill, minmax(min(100%, 560px), 1fr)); }
section { background: #FFF8EE; border-radius: 16px; padding: 12px; box-shadow: 0 2px 8px rgba(90, 62, 43, 0.15); min-width: 0; }
section h2 { margin: 4px 0 8px; font-size: 19px; }
svg { width: 100%; height: auto; display: block; }
.scroll { overflow-x: auto; max-height: 420px; overflow-y: auto; }
table { border-collapse: collapse; font-size: 14px; width: 100%; }
th, td { text-align: left; padding: 4px 6px; border-bottom: 1px solid #EADCC8; vertical-align: top; white-space: nowrap; }
table[data-table="feedback"] td:last-child { white-space: normal; overflow-wrap: anywhere; min-width: 14em; }
.chart { overflow-x: auto; }
@media (max-width: 640px) { main { padding: 6px; } section { padding: 8px; } .chart svg { min-width: 600px; } }
.csv { margin: 4px 0 0; font-size: 13px; }
.note { font-size: 14px; }
</style></head><body>
<header><h1>Wagtide operations</h1>
<p>)" << figures.devices
        << " devices &middot; " << figures.summarized << " uploads read &middot; "
        << (query.sinceMs > 0 ? "since " + EscapeXml(FormatIsoUtc(query.sinceMs).substr(0, 10))
                              : std::string("all days"))
        << "</p>\n<form method=\"get\" action=\"/ops/\"><label>since <input name=\"since\" "
           "type=\"date\" value=\""
        << (query.sinceMs > 0 ? EscapeXml(FormatIsoUtc(query.sinceMs).substr(0, 10)) : "")
        << "\"></label><label>feedback containing <input name=\"q\" value=\""
        << EscapeXml(query.search)
        << "\"></label><button type=\"submit\">Show</button></form>\n"
           "<form method=\"post\" action=\"/ops/\" enctype=\"multipart/form-data\"><label>"
           "simulation's summary.json <input type=\"file\" name=\"simulation\" "
           "accept=\".json,application/json\"></label><button type=\"submit\">Compare</button>"
           "</form>\n<p class=\"note\">"
        << EscapeXml(simulation ? "simulated: " + simulation->label : simulationNote)
        << "</p></header>\n<main>\n";

    // On a phone each chart keeps a readable size and scrolls sideways in its frame.
    const auto section = [&](const std::string& title, std::string body) {
        for (std::size_t at = body.find("<svg "); at != std::string::npos;
             at = body.find("<svg ", at + 30))
            body.insert(at, "<div class=\"chart\">");
        for (std::size_t at = body.find("</svg>\n"); at != std::string::npos;
             at = body.find("</svg>\n", at + 7))
            body.insert(at + 6, "</div>");
        out << "<section><h2>" << EscapeXml(title) << "</h2>\n" << body << "</section>\n";
    };
    const auto table = [&](const std::string& name) {
        const OpsTable* t = Find(tables, name);
        return t ? TableHtml(*t) : std::string();
    };
    {
        auto [labels, series] = lastDays(dayLabels, {seen, fresh});
        section("Players",
                BarChartSvg({"Devices per day", "day (UTC)", "devices"}, labels, series) +
                    LineChartSvg({"Retention", "days since the first day shown",
                                  "share of the day's new devices (%)"},
                                 {back1, back3, back7}) +
                    table("players"));
    }
    section("Level over play time",
            LineChartSvg({"Level over play time (median)", "hours played", "level"}, levelLines) +
                table("minutes"));
    section("Levels", BarChartSvg({"Level of the latest save", "level", "devices"}, levelLabels,
                                  {levelBars}) +
                          table("levels"));
    section("Tutorial",
            BarChartSvg({"Tutorial funnel", "step", "devices (%)"}, stepLabels, {stepBars}) +
                table("tutorial") + table("progress"));
    section("Map", BarChartSvg({"Map funnel", "area.node", "devices (%)"}, nodeLabels, {nodeBars}) +
                       table("map") +
                       BarChartSvg({"Map progress, beside the simulation",
                                    "at least this many nodes restored", "devices (%)"},
                                   progressLabels, progressSeries) +
                       table("mapprogress"));
    {
        auto [labels, series] = lastDays(dayLabels, {purchases, ads});
        section("Economy",
                LineChartSvg({"Coins and gems held by level", "level", "held (median)"},
                             {coinLine, gemLine}) +
                    BarChartSvg({"Purchases and advertisements per day", "day (UTC)", "count"},
                                labels, series) +
                    table("money"));
    }
    section("Feedback", table("feedback"));
    out << "</main></body></html>\n";
    return out.str();
}

}  // namespace wagtide::server
