#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/simulator/SimulationReport.h"
#include "simulator/ReportRuns.h"
#include "support/Chromium.h"
#include "support/TempDir.h"

namespace wagtide {
namespace {

namespace fs = std::filesystem;

using testsupport::FindChromium;
using testsupport::RunChromium;

TEST(ReportInBrowserTest, IndexPageLoadsAndShowsEveryChart) {
    const std::string chromium = FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it); the report page "
                        "was not opened in a browser";
    engine::Log::SetEcho(false);
    testsupport::TempDir temp("wagtide-report-browser");
    const fs::path report = temp / "report";
    ASSERT_TRUE(WriteSimulationReport(report, Summarize(testing::ReportRuns(), "fixture", 3, 40)));
    const std::string page = "file://" + (report / ReportFiles::kIndexPage).string();

    // The page's own script counts the charts that loaded with a size.
    ASSERT_EQ(RunChromium(chromium, temp.Path(), {"--virtual-time-budget=5000", "--dump-dom", page},
                          temp / "dom.html", temp / "dom.log"),
              0)
        << engine::Files::ReadText(temp / "dom.log").value_or("");
    const std::string dom = engine::Files::ReadText(temp / "dom.html").value_or("");
    EXPECT_NE(dom.find("data-charts=\"6\""), std::string::npos) << dom.substr(0, 2000);
    EXPECT_NE(dom.find("data-charts-shown=\"6\""), std::string::npos) << dom.substr(0, 2000);
    const std::string log = engine::Files::ReadText(temp / "dom.log").value_or("");
    EXPECT_EQ(log.find("Uncaught"), std::string::npos) << log;
    EXPECT_EQ(log.find("ERR_FILE_NOT_FOUND"), std::string::npos) << log;

    // A screenshot: a PNG much larger than an empty page's.
    const fs::path shot = temp / "index.png";
    ASSERT_EQ(RunChromium(chromium, temp.Path(),
                          {"--window-size=1400,1800", "--screenshot=" + shot.string(), page},
                          temp / "shot.out", temp / "shot.log"),
              0)
        << engine::Files::ReadText(temp / "shot.log").value_or("");
    const std::string png = engine::Files::ReadText(shot).value_or("");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_GT(png.size(), 40000u);
    if (const char* keep = std::getenv("WAGTIDE_KEEP_REPORT_SHOT"))
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace wagtide
