#include "game/simulator/SimulationReport.h"

#include <sstream>

#include "engine/charts/SvgChart.h"
#include "engine/charts/XmlText.h"
#include "engine/core/Files.h"

namespace wagtide {

using engine::BandChartSvg;
using engine::BarChartSvg;
using engine::BarSeries;
using engine::ChartText;
using engine::EscapeXml;

namespace {

// DayMeans counts days from 0 and the charts from 1, so three days give "1", "2" and "3".
std::vector<std::string> DayLabels(const SimulationSummary& s) {
    std::vector<std::string> labels;
    for (const DayMeans& d : s.perDay) labels.push_back(std::to_string(d.day + 1));
    return labels;
}

// The pointer to member picks the figure to plot, so one function serves coins, gems, quests and
// map nodes. Values keep the order of perDay, which DayLabels follows too.
BarSeries Series(const SimulationSummary& s, const std::string& name, const std::string& colour,
                 double DayMeans::*field) {
    BarSeries series{name, colour, {}};
    for (const DayMeans& d : s.perDay) series.values.push_back(d.*field);
    return series;
}

std::string IndexPage(const SimulationSummary& s, const std::string& table) {
    std::ostringstream out;
    out << R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Wagtide balance simulation</title>
<style>
body { margin: 0; background: #FCEFDC; color: #5A3E2B;
       font-family: Quicksand, Comfortaa, "DejaVu Sans", sans-serif; }
header { background: linear-gradient(#FFB36B, #F59A4A); color: white; padding: 18px 28px;
         border-radius: 0 0 24px 24px; box-shadow: 0 4px 12px rgba(90, 62, 43, 0.25); }
header h1 { margin: 0; font-size: 28px; }
header p { margin: 4px 0 0; }
main { padding: 20px 28px; display: grid; grid-template-columns: repeat(auto-fill, minmax(560px, 1fr));
       gap: 20px; }
section { background: #FFF8EE; border-radius: 18px; padding: 12px 16px;
          box-shadow: 0 2px 8px rgba(90, 62, 43, 0.15); }
section.wide { grid-column: 1 / -1; }
pre { font-size: 13px; line-height: 1.35; overflow-x: auto; }
img { display: block; width: 100%; height: auto; }
.dead { color: #B5432F; }
</style>
</head>
<body>
<header><h1>Wagtide balance simulation</h1><p>)"
        << EscapeXml(s.content) << " &middot; " << s.players << " players &middot; " << s.days
        << " days &middot; seed " << s.seed << " &middot; <a style=\"color:white\" href=\""
        << ReportFiles::kSummaryJson << "\">figures as JSON</a></p></header>\n<main>\n";
    const std::pair<const char*, const char*> charts[] = {
        {ReportFiles::kLevelsChart, "Level over play time"},
        {ReportFiles::kEnergyChart, "Energy over a session"},
        {ReportFiles::kCoinsChart, "Coins per day"},
        {ReportFiles::kGemsChart, "Gems per day"},
        {ReportFiles::kQuestsChart, "Quests and map nodes per day"},
        {ReportFiles::kOfferChart, "Quests and map nodes on offer beside those done, per day"}};
    for (const auto& [file, alt] : charts)
        out << "<section><img class=\"chart\" src=\"" << file << "\" alt=\"" << alt
            << "\"></section>\n";
    out << "<section class=\"wide\"><h2>Summary</h2><pre>" << EscapeXml(table) << "</pre>";
    if (!s.deadEnds.empty()) {
        out << "<h2 class=\"dead\">Dead ends</h2><ul>";
        for (const DeadEndEntry& d : s.deadEnds)
            out << "<li class=\"dead\">seed " << d.seed << ", day " << d.day << ": "
                << EscapeXml(d.reason)
                << (d.saveFolder.empty() ? "" : " &mdash; <code>wagtide --data-dir ")
                << EscapeXml(d.saveFolder) << (d.saveFolder.empty() ? "" : "</code>") << "</li>";
        out << "</ul>";
    }
    out << R"(</section>
</main>
<script>
window.addEventListener('load', function () {
  var charts = document.querySelectorAll('img.chart');
  var shown = 0;
  charts.forEach(function (img) { if (img.complete && img.naturalWidth > 0) shown++; });
  document.body.setAttribute('data-charts', charts.length);
  document.body.setAttribute('data-charts-shown', shown);
});
</script>
</body>
</html>
)";
    return out.str();
}

}  // namespace

bool WriteSimulationReport(const std::filesystem::path& folder, const SimulationSummary& s) {
    if (!engine::Files::EnsureDirectory(folder)) return false;
    const std::string table = SummaryText(s);
    const std::vector<std::string> days = DayLabels(s);
    const std::pair<const char*, std::string> files[] = {
        {ReportFiles::kSummaryText, table},
        {ReportFiles::kSummaryJson, SummaryJson(s)},
        {ReportFiles::kLevelsChart,
         BandChartSvg({"Level over play time", "hours played", "level"}, s.levelBand)},
        {ReportFiles::kEnergyChart,
         BandChartSvg({"Energy over a session", "minute of the session", "energy"}, s.energyBand,
                      {"#7FCFF0", "#2A8FC1"})},
        {ReportFiles::kCoinsChart,
         BarChartSvg({"Coins per day (mean)", "day", "coins"}, days,
                     {Series(s, "earned", "#F5B83D", &DayMeans::coinsEarned),
                      Series(s, "spent", "#C97B2E", &DayMeans::coinsSpent)})},
        {ReportFiles::kGemsChart,
         BarChartSvg({"Gems per day (mean)", "day", "gems"}, days,
                     {Series(s, "earned", "#4FC3D9", &DayMeans::gemsEarned),
                      Series(s, "spent", "#7A5CC9", &DayMeans::gemsSpent)})},
        {ReportFiles::kQuestsChart,
         BarChartSvg({"Quests and map nodes per day", "day", "done"}, days,
                     {Series(s, "quests", "#F07FA8", &DayMeans::quests),
                      Series(s, "map nodes", "#6CC070", &DayMeans::mapNodes)})},
        {ReportFiles::kOfferChart,
         BarChartSvg({"Offer per day", "day", "quests / map nodes (mean)"}, days,
                     {Series(s, "quests offered", "#F9C3D6", &DayMeans::questsOnOffer),
                      Series(s, "quests done", "#F07FA8", &DayMeans::quests),
                      Series(s, "nodes open", "#B9E3B2", &DayMeans::mapNodesOnOffer),
                      Series(s, "nodes done", "#4E9F52", &DayMeans::mapNodes)})},
        {ReportFiles::kIndexPage, IndexPage(s, table)},
    };
    bool ok = true;
    for (const auto& [name, text] : files)
        ok = engine::Files::WriteTextAtomically(folder / name, text) && ok;
    return ok;
}

}  // namespace wagtide
