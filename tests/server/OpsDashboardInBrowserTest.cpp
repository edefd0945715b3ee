#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs argv (found on the PATH) with its output and log in `log`; the exit status, or -1.
int RunProgram(std::vector<std::string> argv, const fs::path& log) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(log.c_str(), "w", stdout) || ::dup2(1, 2) < 0) ::_exit(126);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execvp(raw[0], raw.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Twelve players over ten days, a simulation beside them, and an operator signing in in a
// browser: the form sets an HttpOnly, strict, expiring session cookie, the page loads with it
// without a console message and its screenshots (desktop and phone width) hold the charts.
TEST(OpsDashboardInBrowserTest, OperatorSignsInAndSeesTheCharts) {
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

    // An operator's visit: the sign-in form from the server, the token typed in and the button
    // clicked; the form's answer sets the session cookie, with which the browser gets the page.
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/ops/";
    const fs::path out = temp / "browser";
    fs::create_directories(out);
    const std::string driver = WAGTIDE_SOURCE_DIR "/tests/server/OpsSignInInBrowser.py";
    const int status = RunProgram(
        {"timeout", "180", "python3", driver, url, (temp / "token").string(), out.string()},
        temp / "driver.log");
    if (status == 77) GTEST_SKIP() << Read(temp / "driver.log");
    if (status == 127) GTEST_SKIP() << "python3 is missing: the dashboard was not opened";
    ASSERT_EQ(status, 0) << Read(temp / "driver.log");

    EXPECT_NE(Read(out / "signin.html").find("name=\"token\""), std::string::npos);
    const json result = json::parse(Read(out / "result.json"));
    EXPECT_EQ(result["location"], url);
    EXPECT_EQ(result["documentCookie"], "") << "the session cookie is readable by scripts";
    const json cookies = json::parse(Read(out / "cookies.json"));
    ASSERT_EQ(cookies.size(), 1u) << cookies.dump(1);
    EXPECT_EQ(cookies[0]["name"], "wagtide_ops");
    EXPECT_EQ(cookies[0]["path"], "/ops/");
    EXPECT_EQ(cookies[0]["httpOnly"], true);
    EXPECT_EQ(cookies[0]["sameSite"], "Strict");
    EXPECT_EQ(cookies[0]["session"], false) << "the cookie has no expiry";

    const std::string dom = Read(out / "dom.html");
    EXPECT_EQ(Count(dom, "<svg"), 9u) << dom.substr(0, 2000);
    EXPECT_NE(dom.find("simulated"), std::string::npos);
    EXPECT_EQ(dom.find("<script"), std::string::npos);
    // Neither page logs anything: no error, no warning, no message of the browser's, except the
    // network's notes of the sign-in form's 401 (it answers a visit without a session) and of
    // the browser's own request for a site icon.
    std::istringstream console(Read(out / "console.txt"));
    for (std::string line; std::getline(console, line);) {
        const bool signInStatus = line.find("status of 401") != std::string::npos &&
                                  line.ends_with(" " + url) && !line.ends_with("/ops/signin");
        const bool icon = line.ends_with("/favicon.ico");
        EXPECT_TRUE(signInStatus || icon) << line;
    }

    for (const std::string name : {"desktop", "phone"}) {
        const fs::path shot = out / ("ops-" + name + ".png");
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
