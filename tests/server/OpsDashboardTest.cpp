#include <gtest/gtest.h>

#include <httplib.h>
#include <libpq-fe.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PostgresInstance.h"
#include "ServerFixture.h"
#include "server/UploadStore.h"
#include "server/ops/OpsAccess.h"
#include "server/ops/OpsDashboard.h"
#include "server/ops/OpsDatabase.h"
#include "server/ops/OpsFacts.h"

namespace {

using nlohmann::json;
using servertest::PostgresInstance;
using servertest::ServerFixture;
using wagtide::server::DatabaseLocation;
using wagtide::server::kMsPerDay;

const std::string kToken = "operator-token-4f1c9a";

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A save as the game would post it, holding what the dashboard reads.
struct Save {
    Save(int level = 1, std::vector<bool> steps = {}, int nodesDone = 0, int minutes = 0,
         std::vector<std::int64_t> purchases = {}, std::int64_t shopReset = 0, int ads = 0)
        : level(level),
          steps(std::move(steps)),
          nodesDone(nodesDone),
          minutes(minutes),
          purchases(std::move(purchases)),
          shopReset(shopReset),
          ads(ads) {}
    int level = 1;
    std::vector<bool> steps;
    int nodesDone = 0;
    int minutes = 0;
    std::vector<std::int64_t> purchases;  // Unix seconds
    std::int64_t shopReset = 0;
    int ads = 0;
    std::int64_t coins = 100;

    std::string Json(const std::string& device) const {
        json nodes = json::array();
        for (int i = 0; i < 3; ++i) nodes.push_back({{"nodeCompleted", i < nodesDone}});
        json bought = json::array();
        for (std::int64_t at : purchases)
            bought.push_back({{"eventDate", at}, {"eventName", "gems_small"}});
        return json{{"inAppPurchases", bought},
                    {"userRecovery", device},
                    {"tutorialStepsCompleted", steps},
                    {"dailySessions", {{{"DayInUnix", 0}, {"SessionLength", {minutes * 60}}}}},
                    {"playerCurrentCoins", coins},
                    {"playerCurrentGems", 5},
                    {"playerCurrentLevel", level},
                    {"playerPuppies", {{{"puppyHeart", 4}}}},
                    {"totalShopAdsEnergyClaim", ads},
                    {"lastShopReset", shopReset},
                    {"playerMapAreas", {{{"mapUnlocked", true}, {"mapAreaNodes", nodes}}}}}
            .dump();
    }
};

// Rows of a CSV answer by their first cell (no quoted cells in these tables).
std::map<std::string, std::vector<std::string>> CsvRows(const std::string& text) {
    std::map<std::string, std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (header || line.empty()) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) cells.push_back(cell);
        rows[cells.front()] = cells;
    }
    return rows;
}

std::string DayText(std::int64_t day) {
    std::time_t seconds = static_cast<std::time_t>(day * 86400);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", std::gmtime(&seconds));
    return buffer;
}

enum class Store { Sqlite, Postgres };

class OpsDashboardTest : public testing::TestWithParam<Store> {
  protected:
    static void SetUpTestSuite() { postgres = new PostgresInstance(); }
    static void TearDownTestSuite() {
        delete postgres;
        postgres = nullptr;
    }

    void SetUp() override {
        if (GetParam() == Store::Postgres) {
            if (!postgres->Available()) GTEST_SKIP() << postgres->Why();
            database.kind = DatabaseLocation::Kind::Postgres;
            database.url = postgres->NewDatabase();
        } else {
            database = DatabaseLocation::SqliteFile(dir / "uploads.sqlite3");
        }
        servertest::WriteFile(dir / "ops-token", kToken + "\n");
        ::chmod((dir / "ops-token").c_str(), 0600);
        server = NewServer();
        server->Start();
    }

    // A server on the test's store, with the dashboard's token file.
    std::unique_ptr<ServerFixture> NewServer() {
        wagtide::server::ServerSettings settings;
        settings.database = database;
        settings.opsTokenFile = dir / "ops-token";
        return std::make_unique<ServerFixture>(settings);
    }

    // Stores an upload that arrived at the given moment, as the server's own writer would.
    void Store(std::int64_t atMs, const std::string& deviceTag, const std::string& event) {
        std::string error;
        auto store = wagtide::server::UploadStore::Open(database, error);
        ASSERT_TRUE(store) << error;
        wagtide::server::Upload upload;
        upload.receivedAtMs = atMs;
        upload.remoteAddress = "127.0.0.1";
        upload.deviceId = deviceTag;
        upload.event = event;
        ASSERT_TRUE(store->AddAndWait(std::move(upload)));
    }
    void StoreSave(std::int64_t day, const std::string& device, const Save& save) {
        Store(day * kMsPerDay + 3600 * 1000, device + " _Android_ ", save.Json(device));
    }

    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
        auto client = server->Client();
        client.set_url_encode(false);  // the paths are sent as written
        return client.Get(path, headers);
    }
    httplib::Result Authorized(const std::string& path) {
        return Get(path, {{"Authorization", "Bearer " + kToken}});
    }
    void CatchUp() { ASSERT_TRUE(server->Server().Dashboard()->Summaries().CatchUp()); }

    static PostgresInstance* postgres;
    testsupport::TempDir dir{"wagtide-ops-test"};
    DatabaseLocation database;
    std::unique_ptr<ServerFixture> server;
};

PostgresInstance* OpsDashboardTest::postgres = nullptr;

TEST_P(OpsDashboardTest, RequestsWithoutTheTokenGet401AndNoData) {
    StoreSave(wagtide::server::DayOf(NowMs()), "5550001", Save{});
    CatchUp();
    wagtide::server::OpsAccess sameToken(kToken);
    const std::int64_t now = NowMs() / 1000;
    const std::string expired = sameToken.NewSession(now - sameToken.SessionSeconds() - 5);
    // A sound cookie's expiry moved on by hand no longer matches its signature.
    std::string pushed = expired;
    pushed.replace(0, pushed.find('.'), std::to_string(now + 3600));
    const std::vector<std::pair<std::string, httplib::Headers>> refused = {
        {"no token", {}},
        {"wrong token", {{"Authorization", "Bearer not-" + kToken}}},
        {"token as another scheme", {{"Authorization", "Basic " + kToken}}},
        {"expired cookie", {{"Cookie", std::string("wagtide_ops=") + expired}}},
        {"cookie with its expiry pushed on", {{"Cookie", "wagtide_ops=" + pushed}}},
        {"cookie of another token",
         {{"Cookie", "wagtide_ops=" + wagtide::server::OpsAccess("other").NewSession(now)}}},
    };
    for (const auto& [what, headers] : refused) {
        // A wrong token counts toward the address's failures: those are tried on one path.
        std::vector<std::string> paths = {"/ops/"};
        if (!headers.count("Authorization"))
            paths = {"/ops/", "/ops/players.csv", "/ops/feedback.csv"};
        for (const std::string& path : paths) {
            auto answer = Get(path, headers);
            ASSERT_TRUE(answer) << what;
            EXPECT_EQ(answer->status, 401) << what << " " << path;
            EXPECT_EQ(answer->body.find("555"), std::string::npos) << what;
            EXPECT_EQ(answer->body.find("devices seen"), std::string::npos) << what;
        }
    }
    auto page = Authorized("/ops/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<svg"), std::string::npos);
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"),
              std::string::npos);
}

TEST_P(OpsDashboardTest, SignInFormSetsAStrictSessionCookie) {
    auto client = server->Client();
    auto wrong = client.Post("/ops/signin", "token=guess", "application/x-www-form-urlencoded");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, 401);
    EXPECT_FALSE(wrong->has_header("Set-Cookie"));

    auto right = client.Post("/ops/signin", "token=" + kToken, "application/x-www-form-urlencoded");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->status, 303);
    EXPECT_EQ(right->get_header_value("Location"), "/ops/");
    const std::string cookie = right->get_header_value("Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("Max-Age="), std::string::npos) << cookie;
    EXPECT_EQ(cookie.find("Secure"), std::string::npos) << "plain HTTP: " << cookie;
    auto page = Get("/ops/", {{"Cookie", cookie.substr(0, cookie.find(';'))}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // Nothing on the page changes data: its only forms read.
    auto upload = client.Post("/ops/players.csv", "x=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->status, 405);
}

TEST_P(OpsDashboardTest, RepeatedWrongTokensFromOneAddressAreHeldOff) {
    for (int i = 0; i < wagtide::server::OpsAccess::kFreeFailures; ++i) {
        auto answer = Get("/ops/", {{"Authorization", "Bearer wrong-" + std::to_string(i)}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 401);
    }
    // Even the right token waits now, and so does the form.
    auto held = Authorized("/ops/");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 429);
    EXPECT_FALSE(held->get_header_value("Retry-After").empty());
    auto client = server->Client();
    auto form = client.Post("/ops/signin", "token=" + kToken, "application/x-www-form-urlencoded");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 429);
}

TEST_P(OpsDashboardTest, CountsRetentionAndFunnelsFollowTheUploads) {
    const std::int64_t d0 = wagtide::server::DayOf(NowMs()) - 10;
    const std::int64_t reset = (d0 + 0) * 86400;
    // A: new on d0, back 1, 3 and 7 days later, reaching level 6 with one purchase on d0 + 3.
    StoreSave(d0, "7001", {1, {true}, 0, 5});
    StoreSave(d0 + 1, "7001", {3, {true, true}, 1, 20});
    StoreSave(d0 + 3, "7001", {5, {true, true, true}, 2, 30, {(d0 + 3) * 86400 + 60}});
    StoreSave(d0 + 7, "7001", {6, {true, true, true}, 2, 40, {(d0 + 3) * 86400 + 60}});
    // B: new on d0, back on d0 + 1 twice; watches two advertisements, then one more.
    StoreSave(d0, "7002", {1, {true}, 0, 2, {}, reset, 2});
    StoreSave(d0 + 1, "7002", {2, {true, false}, 0, 4, {}, reset, 3});
    StoreSave(d0 + 1, "7002", {2, {true, false}, 0, 6, {}, reset, 3});
    // C: new on d0 + 1, back the next day at level 6 after 10 minutes.
    StoreSave(d0 + 1, "7003", {2, {true}, 0, 3});
    StoreSave(d0 + 2, "7003", {6, {true, true, false}, 1, 10});
    // Feedback does not count as a device seen; an unreadable save is skipped.
    Store((d0 + 2) * kMsPerDay, "feedback: 7001", json("{lovely puppy}").dump());
    Store((d0 + 2) * kMsPerDay, "7004 _Android_ ", "{not json");
    CatchUp();

    auto players = Authorized("/ops/players.csv");
    ASSERT_TRUE(players);
    ASSERT_EQ(players->status, 200);
    EXPECT_EQ(players->get_header_value("Content-Type"), "text/csv; charset=utf-8");
    auto days = CsvRows(players->body);
    using Row = std::vector<std::string>;
    // day, seen, new, back after 1, 3, 7 days, uploads
    EXPECT_EQ(days[DayText(d0)], (Row{DayText(d0), "2", "2", "100.0 %", "50.0 %", "50.0 %", "2"}));
    EXPECT_EQ(days[DayText(d0 + 1)],
              (Row{DayText(d0 + 1), "3", "1", "100.0 %", "0.0 %", "0.0 %", "4"}));
    EXPECT_EQ(days[DayText(d0 + 2)], (Row{DayText(d0 + 2), "1", "0", "-", "-", "-", "2"}));
    EXPECT_EQ(days[DayText(d0 + 7)], (Row{DayText(d0 + 7), "1", "0", "-", "-", "-", "1"}));

    auto levels = CsvRows(Authorized("/ops/levels.csv")->body);
    ASSERT_EQ(levels.size(), 2u) << Authorized("/ops/levels.csv")->body;
    EXPECT_EQ(levels["2"][1], "1");
    EXPECT_EQ(levels["6"][1], "2");
    auto tutorial = CsvRows(Authorized("/ops/tutorial.csv")->body);
    EXPECT_EQ(tutorial["1"], (Row{"1", "3", "100.0 %"}));
    EXPECT_EQ(tutorial["2"], (Row{"2", "2", "66.7 %"}));
    EXPECT_EQ(tutorial["3"], (Row{"3", "1", "33.3 %"}));
    auto map = CsvRows(Authorized("/ops/map.csv")->body);
    EXPECT_EQ(map["area 1 node 1"][1], "2");
    EXPECT_EQ(map["area 1 node 2"][1], "1");
    EXPECT_EQ(map.count("area 1 node 3"), 0u);
    auto minutes = CsvRows(Authorized("/ops/minutes.csv")->body);
    EXPECT_EQ(minutes["5"][1], "2");  // A at 30 minutes, C at 10
    EXPECT_EQ(minutes["10"][1], "0");
    const double median = std::stod(minutes["5"][2]);
    EXPECT_GT(median, 10 / 1.2);
    EXPECT_LT(median, 10 * 1.2);
    auto money = CsvRows(Authorized("/ops/money.csv")->body);
    EXPECT_EQ(money[DayText(d0 + 3)][1], "1");  // counted once, though two saves hold it
    EXPECT_EQ(money[DayText(d0 + 7)][1], "0");
    EXPECT_EQ(money[DayText(d0)][2], "2");
    EXPECT_EQ(money[DayText(d0 + 1)][2], "1");
    auto feedback = CsvRows(Authorized("/ops/feedback.csv")->body);
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback.begin()->second[2], "lovely puppy");

    // --since on the page: the days before it are left out.
    auto since = Authorized("/ops/?since=" + DayText(d0 + 2));
    ASSERT_TRUE(since);
    EXPECT_EQ(since->status, 200);
    EXPECT_EQ(since->body.find(DayText(d0 + 1)), std::string::npos);
    EXPECT_NE(since->body.find(DayText(d0 + 7)), std::string::npos);
    EXPECT_EQ(Authorized("/ops/?since=yesterday")->status, 400);
    auto sinceCsv = CsvRows(Authorized("/ops/players.csv?since=" + DayText(d0 + 2))->body);
    EXPECT_EQ(sinceCsv.count(DayText(d0 + 1)), 0u);
    EXPECT_EQ(sinceCsv.count(DayText(d0 + 2)), 1u);
}

TEST_P(OpsDashboardTest, FeedbackFromPlayersShowsAsTextAndCanBeSearched) {
    const std::int64_t now = NowMs();
    Store(now, "feedback: 8123456",
          json("{<script>alert(1)</script> the map is \"great\"}").dump());
    Store(now, "feedback: 8123457", json("{Too few gems}").dump());
    Store(now, "feedback: <img src=x onerror=alert(2)>", json("{hi}").dump());
    CatchUp();
    auto page = Authorized("/ops/");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->status, 200);
    EXPECT_EQ(page->body.find("<script"), std::string::npos);
    EXPECT_EQ(page->body.find("<img"), std::string::npos);
    EXPECT_NE(page->body.find("&lt;script&gt;alert(1)&lt;/script&gt; the map is &quot;great&quot;"),
              std::string::npos);
    // Device ids are shortened.
    EXPECT_EQ(page->body.find("8123456"), std::string::npos);
    EXPECT_NE(page->body.find("8123…"), std::string::npos);

    auto found = Authorized("/ops/?q=FEW+GEMS");
    ASSERT_TRUE(found);
    EXPECT_NE(found->body.find("Too few gems"), std::string::npos);
    EXPECT_EQ(found->body.find("the map is"), std::string::npos);
    // A search for the LIKE wildcard is a search for the character.
    EXPECT_EQ(Authorized("/ops/?q=%25")->body.find("Too few gems"), std::string::npos);

    // CSV cells that a spreadsheet would run as formulas are defused.
    Store(now, "feedback: 8123458", json("{=HYPERLINK(\"http://x\")}").dump());
    CatchUp();
    auto csv = Authorized("/ops/feedback.csv");
    EXPECT_NE(csv->body.find("\"'=HYPERLINK(\"\"http://x\"\")\""), std::string::npos) << csv->body;
}

TEST_P(OpsDashboardTest, SummariesSurviveARestartAndAreRebuiltWhenMissing) {
    const std::int64_t today = wagtide::server::DayOf(NowMs());
    StoreSave(today - 1, "9001", {4, {true, true}});
    StoreSave(today, "9001", {5, {true, true}});
    StoreSave(today, "9002", {2, {true}});
    CatchUp();
    const std::string before = Authorized("/ops/players.csv")->body;
    const std::string levels = Authorized("/ops/levels.csv")->body;

    server->Stop();
    server = NewServer();
    server->Start();
    CatchUp();
    EXPECT_EQ(Authorized("/ops/players.csv")->body, before);

    server->Stop();
    {
        std::string error;
        auto db = wagtide::server::OpsDatabase::Open(database, error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->Exec("DROP TABLE ops_histogram"));
    }
    server = NewServer();
    server->Start();
    CatchUp();
    EXPECT_EQ(Authorized("/ops/players.csv")->body, before);
    EXPECT_EQ(Authorized("/ops/levels.csv")->body, levels);
}

TEST_P(OpsDashboardTest, TheTokenNeverReachesTheLog) {
    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    auto logger = spdlog::default_logger();
    logger->sinks().push_back(sink);
    auto client = server->Client();
    client.Post("/ops/signin", "token=" + kToken + "x", "application/x-www-form-urlencoded");
    client.Post("/ops/signin", "token=" + kToken, "application/x-www-form-urlencoded");
    Get("/ops/", {{"Authorization", "Bearer " + kToken + "x"}});
    Authorized("/ops/");
    server->Stop();
    server = NewServer();
    server->Start();
    logger->sinks().pop_back();
    const std::string log = captured.str();
    EXPECT_NE(log.find("***"), std::string::npos) << log;
    EXPECT_EQ(log.find(kToken), std::string::npos) << log;
}

// Several writers hand out ids before they commit: an upload whose transaction ends after a
// later one's is still read, once it is visible.
TEST_P(OpsDashboardTest, AnUploadCommittedAfterALaterOneIsStillRead) {
    if (GetParam() != Store::Postgres) GTEST_SKIP() << "one SQLite writer commits in id order";
    PGconn* slow = PQconnectdb(database.url.c_str());
    PGconn* fast = PQconnectdb(database.url.c_str());
    ASSERT_EQ(PQstatus(slow), CONNECTION_OK);
    ASSERT_EQ(PQstatus(fast), CONNECTION_OK);
    const auto exec = [](PGconn* connection, const std::string& sql) {
        PGresult* result = PQexec(connection, sql.c_str());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        return ok;
    };
    const std::string day = std::to_string(NowMs());
    const auto insert = [&](const std::string& device) {
        return "INSERT INTO uploads (received_at_ms, remote_address, device_id, event) VALUES (" +
               day + ", '127.0.0.1', '" + device + " _Android_ ', '{\"playerCurrentLevel\": 3}')";
    };
    ASSERT_TRUE(exec(slow, "BEGIN"));
    ASSERT_TRUE(exec(slow, insert("6001")));  // the lower id, not committed yet
    ASSERT_TRUE(exec(fast, insert("6002")));
    CatchUp();
    EXPECT_EQ(CsvRows(Authorized("/ops/levels.csv")->body)["3"][1], "1");
    ASSERT_TRUE(exec(slow, "COMMIT"));
    CatchUp();
    EXPECT_EQ(CsvRows(Authorized("/ops/levels.csv")->body)["3"][1], "2");
    PQfinish(slow);
    PQfinish(fast);
}

INSTANTIATE_TEST_SUITE_P(BothStores, OpsDashboardTest,
                         testing::Values(Store::Sqlite, Store::Postgres),
                         [](const testing::TestParamInfo<Store>& info) {
                             return info.param == Store::Sqlite ? "Sqlite" : "Postgres";
                         });

TEST(OpsTokenFileTest, AFileOthersCanReadKeepsTheServerFromStarting) {
    testsupport::TempDir dir("wagtide-ops-token");
    const auto file = dir / "token";
    servertest::WriteFile(file, kToken);
    struct Case {
        mode_t mode;
        bool starts;
    };
    for (const Case& c : {Case{0644, false}, Case{0640, false}, Case{0604, false}, Case{0600, true},
                          Case{0400, true}}) {
        ::chmod(file.c_str(), c.mode);
        wagtide::server::ServerSettings settings;
        settings.opsTokenFile = file;
        ServerFixture server(settings);
        std::string error;
        EXPECT_EQ(server.Start(error), c.starts) << std::oct << c.mode << ": " << error;
        if (!c.starts) {
            EXPECT_NE(error.find("chmod 600"), std::string::npos) << error;
        }
        server.Stop();
    }
    servertest::WriteFile(file, "  \n");
    ::chmod(file.c_str(), 0600);
    wagtide::server::ServerSettings settings;
    settings.opsTokenFile = file;
    ServerFixture empty(settings);
    std::string error;
    EXPECT_FALSE(empty.Start(error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

TEST(OpsTokenFileTest, WithoutATokenFileThereIsNoDashboard) {
    ServerFixture server;
    server.Start();
    auto answer = server.Client().Get("/ops/", {{"Authorization", "Bearer anything"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
}

}  // namespace
