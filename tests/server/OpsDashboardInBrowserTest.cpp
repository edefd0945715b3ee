#include <gtest/gtest.h>

#include <httplib.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ServerFixture.h"
#include "server/UploadStore.h"
#include "server/ops/OpsDashboard.h"
#include "server/ops/OpsFacts.h"
#include "support/Chromium.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::FindChromium;
using testsupport::RunChromium;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Twelve players over ten days, a simulation beside them, and the page in a browser: it loads
// without a console message and its screenshots (desktop and phone width) hold the charts.
TEST(OpsDashboardInBrowserTest, PageLoadsCleanAndShowsTheCharts) {
    const std::string chromium = FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it); the dashboard "
                        "was not opened in a browser";
    testsupport::TempDir temp("wagtide-ops-browser");
    servertest::WriteFile(temp / "token", "browser-token");
    ::chmod((temp / "token").c_str(), 0600);
    fs::create_directories(temp / "simulation");
    json band = json::array();
    for (int hour = 0; hour <= 10; ++hour)
        band.push_back({{"x", hour}, {"p10", hour}, {"median", 1 + hour * 1.6}, {"p90", hour * 2}});
    servertest::WriteFile(
        temp / "simulation" / "summary.json",
        json{{"content", "content/JsonFiles"},
             {"players", 200},
             {"days", 10},
             {"levelOverPlayHours", band},
             {"playMinutesToLevel", {{"5", {{"median", 95}}}, {"10", {{"median", 260}}}}}}
            .dump());

    wagtide::server::ServerSettings settings;
    settings.opsTokenFile = temp / "token";
    settings.simulationDir = temp / "simulation";
    settings.database = wagtide::server::DatabaseLocation::SqliteFile(temp / "uploads.sqlite3");
    servertest::ServerFixture server(settings);
    server.Start();
    {
        std::string error;
        auto store = wagtide::server::UploadStore::Open(settings.database, error);
        ASSERT_TRUE(store) << error;
        const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        const std::int64_t first = wagtide::server::DayOf(now) - 9;
        for (int player = 0; player < 12; ++player)
            for (int day = player % 3; day < 10 - player % 4; day += 1 + player % 3) {
                const int level = 1 + day * (1 + player % 3);
                json nodes = json::array();
                for (int n = 0; n < 6; ++n) nodes.push_back({{"nodeCompleted", n < level / 3}});
                std::vector<bool> steps;
                for (int s = 0; s < 12; ++s) steps.push_back(s < level + player % 4);
                wagtide::server::Upload upload;
                upload.receivedAtMs = (first + day) * wagtide::server::kMsPerDay + player * 60000;
                upload.deviceId = std::to_string(4100000 + player) + " _Android_ ";
                upload.event =
                    json{{"playerCurrentLevel", level},
                         {"playerCurrentCoins", 150 * level + 40 * player},
                         {"playerCurrentGems", 3 * level},
                         {"tutorialStepsCompleted", steps},
                         {"dailySessions", {{{"SessionLength", {level * 25 * 60}}}}},
                         {"playerMapAreas", {{{"mapUnlocked", true}, {"mapAreaNodes", nodes}}}},
                         {"inAppPurchases", level > 8
                                                ? json{{{"eventDate", upload.receivedAtMs / 1000}}}
                                                : json::array()}}
                        .dump();
                ASSERT_TRUE(store->AddAndWait(std::move(upload)));
            }
        wagtide::server::Upload feedback;
        feedback.receivedAtMs = now;
        feedback.deviceId = "feedback: 4100003";
        feedback.event = json("{<script>alert('x')</script> Please more puppies}").dump();
        ASSERT_TRUE(store->AddAndWait(std::move(feedback)));
    }
    ASSERT_TRUE(server.Server().Dashboard()->Summaries().CatchUp());

    // The sign-in form, from the server itself (its headers and policy apply).
    const std::string signIn = "http://127.0.0.1:" + std::to_string(server.Port()) + "/ops/";
    ASSERT_EQ(RunChromium(chromium, temp.Path(),
                          {"--enable-logging=stderr", "--v=0", "--virtual-time-budget=3000",
                           "--dump-dom", signIn},
                          temp / "signin.html", temp / "signin.log"),
              0)
        << Read(temp / "signin.log");
    EXPECT_NE(Read(temp / "signin.html").find("name=\"token\""), std::string::npos);
    EXPECT_EQ(Read(temp / "signin.log").find("CONSOLE"), std::string::npos)
        << Read(temp / "signin.log");

    // The page as the token's holder gets it, opened from a file.
    auto client = server.Client();
    auto page = client.Get("/ops/", {{"Authorization", "Bearer browser-token"}});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->status, 200);
    servertest::WriteFile(temp / "ops.html", page->body);
    const std::string url = "file://" + (temp / "ops.html").string();
    ASSERT_EQ(RunChromium(chromium, temp.Path(),
                          {"--enable-logging=stderr", "--v=0", "--virtual-time-budget=3000",
                           "--dump-dom", url},
                          temp / "dom.html", temp / "dom.log"),
              0)
        << Read(temp / "dom.log");
    const std::string dom = Read(temp / "dom.html");
    EXPECT_EQ(Count(dom, "<svg"), 9u) << dom.substr(0, 2000);
    EXPECT_NE(dom.find("simulated"), std::string::npos);
    EXPECT_EQ(dom.find("<script"), std::string::npos);
    const std::string log = Read(temp / "dom.log");
    EXPECT_EQ(log.find("CONSOLE"), std::string::npos) << log;
    EXPECT_EQ(log.find("Uncaught"), std::string::npos) << log;

    for (const auto& [name, size] :
         {std::pair<std::string, std::string>{"desktop", "1400,2600"}, {"phone", "412,3000"}}) {
        const fs::path shot = temp / ("ops-" + name + ".png");
        ASSERT_EQ(RunChromium(chromium, temp.Path(),
                              {"--window-size=" + size, "--screenshot=" + shot.string(), url},
                              temp / "shot.out", temp / "shot.log"),
                  0)
            << Read(temp / "shot.log");
        const std::string png = Read(shot);
        ASSERT_GT(png.size(), 8u) << name;
        EXPECT_EQ(png.substr(1, 3), "PNG") << name;
        // An empty page of the same size is a few kilobytes; the charts make it much larger.
        EXPECT_GT(png.size(), 60000u) << name;
        if (const char* keep = std::getenv("WAGTIDE_KEEP_OPS_SHOTS"))
            fs::copy_file(shot, fs::path(keep) / shot.filename(),
                          fs::copy_options::overwrite_existing);
    }
}

}  // namespace
