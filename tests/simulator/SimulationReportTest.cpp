#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/simulator/SimulationReport.h"
#include "game/simulator/SimulationSummary.h"
#include "simulator/ReportRuns.h"
#include "simulator/XmlElements.h"
#include "support/TempDir.h"

namespace wagtide {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(PercentilesTest, NearestRankWithPlayersWhoNeverGotThere) {
    struct Case {
        // Results of the players who got there, in no set order; the first case is unsorted on
        // purpose, since its p10 is 1 and not the leading 5.
        std::vector<double> values;
        // Size of the whole group, with those who have no value; ranks are taken from it and not
        // from the number of values.
        int of;
        std::optional<double> p10, p50, p90;
    };
    // The rank is the share of the whole group, rounded up: of 10 players p10 is the 1st value,
    // p50 the 5th and p90 the 9th. With five values the 5th is still there and the 9th is not, so
    // p90 has no value; with four values p50 goes too. One player out of one gives rank 1 for all
    // three.
    const Case cases[] = {
        {{5, 1, 3, 2, 4, 6, 7, 8, 9, 10}, 10, 1, 5, 9},
        {{1, 2, 3, 4, 5}, 10, 1, 5, std::nullopt},
        {{1, 2, 3, 4}, 10, 1, std::nullopt, std::nullopt},
        {{7}, 1, 7, 7, 7},
        {{}, 3, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const Percentiles p = PercentilesOf(c.values, c.of);
        EXPECT_EQ(p.p10, c.p10) << c.values.size();
        EXPECT_EQ(p.p50, c.p50) << c.values.size();
        EXPECT_EQ(p.p90, c.p90) << c.values.size();
        EXPECT_EQ(p.count, static_cast<int>(c.values.size()));
        EXPECT_EQ(p.of, c.of);
    }
}

class SimulationReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        summary = Summarize(testing::ReportRuns(), "fixture", 3, 40);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a
        // report that was not written.
        ASSERT_TRUE(WriteSimulationReport(temp.Path(), summary));
    }

    std::string Read(const char* name) const {
        auto text = engine::Files::ReadText(temp.Path() / name);
        // A file that can't be read gives an empty text. The JSON parser throws on that, and the
        // charts are caught by the check for an empty element list.
        return text.value_or("");
    }

    SimulationSummary summary;
    testsupport::TempDir temp{"wagtide-report"};
};

// Times come in as seconds and are summed up in minutes, so the middle one of 60, 120 and 180
// seconds is 2.0. For level 3 two of three players have a value: p50 is rank 2 and exists, p90 is
// rank 3 and does not.
TEST_F(SimulationReportTest, SummaryFiguresFollowThePlayers) {
    // Three players reach level 1 after 60, 120 and 180 seconds of play; one never reaches 3.
    EXPECT_EQ(summary.players, 3);
    EXPECT_EQ(summary.playMinutesToLevel.at(1).p50, 2.0);
    EXPECT_EQ(summary.playMinutesToLevel.at(3).count, 2);
    EXPECT_EQ(summary.playMinutesToLevel.at(3).p90, std::nullopt);
    EXPECT_EQ(summary.dayOfLevel.at(3).p50, 1.0);
    EXPECT_EQ(summary.failedPlayers, 1);
    ASSERT_EQ(summary.deadEnds.size(), 1u);
    EXPECT_EQ(summary.deadEnds[0].seed, 41u);
    EXPECT_EQ(summary.featureUnlockDay.at("tool shed").count, 1);
    EXPECT_DOUBLE_EQ(summary.perDay[0].coinsEarned, 20.0);

    const std::string text = Read(ReportFiles::kSummaryText);
    EXPECT_NE(text.find("seed 41, day 1"), std::string::npos) << text;
    EXPECT_NE(text.find("wagtide --data-dir /saves/seed-41-day-1"), std::string::npos) << text;
    EXPECT_NE(text.find("seed 43: the worker died of signal 11"), std::string::npos) << text;
}

TEST_F(SimulationReportTest, JsonAndChartsAreWellFormedAndAgree) {
    const json figures = json::parse(Read(ReportFiles::kSummaryJson));
    EXPECT_EQ(figures["players"], 3);
    EXPECT_EQ(figures["playMinutesToLevel"]["1"]["median"], 2.0);
    EXPECT_TRUE(figures["playMinutesToLevel"]["3"]["p90"].is_null());

    std::map<std::string, std::vector<testing::XmlElement>> charts;
    for (const char* name :
         {ReportFiles::kLevelsChart, ReportFiles::kEnergyChart, ReportFiles::kCoinsChart,
          ReportFiles::kGemsChart, ReportFiles::kQuestsChart, ReportFiles::kOfferChart}) {
        std::string error;
        charts[name] = testing::ParseXmlElements(Read(name), error);
        ASSERT_EQ(error, "") << name;
        ASSERT_FALSE(charts[name].empty()) << name;
        EXPECT_EQ(charts[name].front().name, "svg") << name;
    }

    // The median lines carry the JSON's medians, point for point.
    const auto medianOf = [&](const char* chart, const char* key) {
        std::vector<std::string> fromJson;
        for (const auto& point : figures[key])
            fromJson.push_back(testing::Number(point["x"]) + "," +
                               testing::Number(point["median"]));
        for (const auto& e : charts[chart])
            if (e.name == "polyline" && e.attributes.at("class") == "median") {
                std::istringstream in(e.attributes.at("data-values"));
                std::vector<std::string> fromChart;
                for (std::string pair; in >> pair;) fromChart.push_back(pair);
                EXPECT_EQ(fromChart, fromJson) << chart;
                return fromChart.size();
            }
        ADD_FAILURE() << chart << " has no median line";
        return std::size_t{0};
    };
    EXPECT_EQ(medianOf(ReportFiles::kLevelsChart, "levelOverPlayHours"), 49u);
    EXPECT_GT(medianOf(ReportFiles::kEnergyChart, "energyOverSessionMinutes"), 1u);

    // One bar per day and series, each the JSON's mean: chart, series name → JSON key.
    const std::pair<const char*, std::map<std::string, std::string>> bars[] = {
        {ReportFiles::kCoinsChart, {{"earned", "coinsEarned"}, {"spent", "coinsSpent"}}},
        {ReportFiles::kGemsChart, {{"earned", "gemsEarned"}, {"spent", "gemsSpent"}}},
        {ReportFiles::kQuestsChart, {{"quests", "quests"}, {"map nodes", "mapNodes"}}},
        {ReportFiles::kOfferChart,
         {{"quests offered", "questsOnOffer"},
          {"quests done", "quests"},
          {"nodes open", "mapNodesOnOffer"},
          {"nodes done", "mapNodes"}}}};
    for (const auto& [chart, keys] : bars) {
        std::map<std::string, int> seen;
        for (const auto& e : charts[chart]) {
            if (e.name != "rect" || e.attributes.count("data-series") == 0) continue;
            const int day = std::stoi(e.attributes.at("data-group"));
            const std::string& series = e.attributes.at("data-series");
            ASSERT_EQ(keys.count(series), 1u) << chart << " series " << series;
            EXPECT_DOUBLE_EQ(std::stod(e.attributes.at("data-value")),
                             figures["perDay"][day][keys.at(series)].get<double>())
                << chart << " " << series << " day " << day;
            ++seen[series];
        }
        for (const auto& [series, key] : keys) EXPECT_EQ(seen[series], 3) << chart << " " << series;
    }
    // Day 2 of the players: on offer 4 + 3 quests, and 1 + 2, 2 + 2, 3 + 2 nodes.
    EXPECT_DOUBLE_EQ(figures["perDay"][2]["questsOnOffer"].get<double>(), 7.0);
    EXPECT_DOUBLE_EQ(figures["perDay"][2]["mapNodesOnOffer"].get<double>(), 4.0);

    // The index page is well-formed enough to find every chart and the JSON link.
    const std::string index = Read(ReportFiles::kIndexPage);
    for (const char* name :
         {ReportFiles::kLevelsChart, ReportFiles::kEnergyChart, ReportFiles::kCoinsChart,
          ReportFiles::kGemsChart, ReportFiles::kQuestsChart, ReportFiles::kOfferChart,
          ReportFiles::kSummaryJson})
        EXPECT_NE(index.find(std::string("\"") + name + "\""), std::string::npos) << name;
}

TEST(XmlElementsTest, RejectsBrokenMarkup) {
    const char* broken[] = {"<svg><rect></svg>", "<svg a=\"1></svg>", "<svg>", "<svg></rect>",
                            "<svg a=1/>"};
    for (const char* text : broken) {
        std::string error;
        testing::ParseXmlElements(text, error);
        EXPECT_NE(error, "") << text;
    }
    std::string error;
    const auto ok = testing::ParseXmlElements(
        "<?xml version=\"1.0\"?><svg x=\"1\"><g/><t>a &amp; b</t></svg>", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ok.size(), 3u);
}

}  // namespace
}  // namespace wagtide
