// The operator's dashboard over a large store: fills an uploads database with COUNT statistics
// uploads (saves of 50,000 devices over 60 days, one in a hundred a feedback message), rebuilds
// the dashboard's summaries from them, then times /ops/ and a CSV table through a running
// server. Prints one line per figure.
//
//   bench_ops_dashboard sqlite FILE [COUNT]      (FILE is created anew)
//   bench_ops_dashboard postgres URL [COUNT]     (an empty database)
//
// scripts/bench-server runs it for both stores.

#include "server/ContentServer.h"
#include "server/ContentValidation.h"
#include "server/SqliteUploadStore.h"
#include "server/ops/OpsDashboard.h"

#include <httplib.h>
#include <libpq-fe.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct Random {
    std::uint64_t state;
    std::uint64_t Next(std::uint64_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % bound;
    }
};

constexpr int kDevices = 50'000;
constexpr int kDays = 60;

// The i-th upload: which device, when, and its save (or feedback).
struct Generated {
    std::int64_t atMs;
    std::string device;
    std::string event;
};

Generated Make(long i, long count, std::int64_t firstMs) {
    Random random{static_cast<std::uint64_t>(i) * 2654435761ULL + 17};
    const long device = i % kDevices;
    const long round = i / kDevices;  // the device's n-th upload
    const long rounds = std::max<long>(1, count / kDevices);
    Random own{static_cast<std::uint64_t>(device) * 40503ULL + 3};
    const long start = static_cast<long>(own.Next(kDays / 2));
    const long day = std::min<long>(kDays - 1, start + round * (kDays - start) / rounds);
    Generated g;
    g.atMs = firstMs + day * 86'400'000LL + static_cast<long>(random.Next(86'400'000));
    const std::string id = std::to_string(1'000'000 + device);
    if (random.Next(100) == 0) {
        g.device = "feedback: " + id;
        g.event = nlohmann::json("{the puppy wants more treats, upload " + std::to_string(i) + "}")
                      .dump();
        return g;
    }
    g.device = id + " _Android_ ";
    const int level = static_cast<int>(1 + round * (1 + own.Next(3)));
    nlohmann::json steps = nlohmann::json::array();
    for (int s = 0; s < 20; ++s) steps.push_back(s < level * 2);
    nlohmann::json nodes = nlohmann::json::array();
    for (int n = 0; n < 8; ++n) nodes.push_back({{"nodeCompleted", n < level / 2}});
    nlohmann::json purchases = nlohmann::json::array();
    if (device % 20 == 0 && round > 3)
        purchases.push_back({{"eventDate", (g.atMs / 1000) - 3600}, {"eventName", "gems_small"}});
    g.event =
        nlohmann::json{{"inAppPurchases", purchases},
                       {"userRecovery", id},
                       {"tutorialStepsCompleted", steps},
                       {"dailySessions", {{{"DayInUnix", 0}, {"SessionLength", {level * 600}}}}},
                       {"playerCurrentCoins", 100 * level + random.Next(500)},
                       {"playerCurrentGems", 5 * level + random.Next(20)},
                       {"playerCurrentLevel", level},
                       {"playerPuppies", {{{"puppyHeart", level * 3}}}},
                       {"totalShopAdsEnergyClaim", random.Next(4)},
                       {"lastShopReset", (g.atMs / 86'400'000) * 86'400},
                       {"playerMapAreas",
                        {{{"mapUnlocked", true}, {"mapAreaNodes", nodes}},
                         {{"mapUnlocked", level > 10}, {"mapAreaNodes", nlohmann::json::array()}}}}}
            .dump();
    return g;
}

bool FillSqlite(const std::string& file, long count, std::int64_t firstMs) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, wagtide::server::kSqliteUploadsSchema, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO uploads (received_at_ms, remote_address, device_id, event)"
                       " VALUES (?1, '127.0.0.1', ?2, ?3)",
                       -1, &insert, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (long i = 0; i < count; ++i) {
        Generated g = Make(i, count, firstMs);
        sqlite3_bind_int64(insert, 1, g.atMs);
        sqlite3_bind_text(insert, 2, g.device.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, g.event.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) return false;
        sqlite3_reset(insert);
        if (i % 50'000 == 49'999) {
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return true;
}

bool FillPostgres(const std::string& url, long count, std::int64_t firstMs) {
    PGconn* pg = PQconnectdb(url.c_str());
    PQsetNoticeProcessor(
        pg, [](void*, const char*) {}, nullptr);
    if (PQstatus(pg) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(pg));
        return false;
    }
    PQclear(PQexec(pg,
                   "DROP TABLE IF EXISTS uploads, ops_state, ops_days, ops_histogram,"
                   " ops_devices, ops_feedback"));
    PQclear(PQexec(pg,
                   "CREATE TABLE uploads (id BIGSERIAL PRIMARY KEY, received_at_ms BIGINT NOT"
                   " NULL, remote_address TEXT NOT NULL, device_id TEXT NOT NULL, event TEXT"
                   " NOT NULL); CREATE INDEX uploads_by_arrival ON uploads (received_at_ms)"));
    PGresult* copy =
        PQexec(pg, "COPY uploads (received_at_ms, remote_address, device_id, event) FROM STDIN");
    bool ok = PQresultStatus(copy) == PGRES_COPY_IN;
    PQclear(copy);
    std::string chunk;
    for (long i = 0; ok && i < count; ++i) {
        Generated g = Make(i, count, firstMs);
        chunk += std::to_string(g.atMs) + "\t127.0.0.1\t" + g.device + "\t" + g.event + "\n";
        if (chunk.size() > (1 << 20) || i + 1 == count) {
            ok = PQputCopyData(pg, chunk.data(), static_cast<int>(chunk.size())) == 1;
            chunk.clear();
        }
    }
    ok = ok && PQputCopyEnd(pg, nullptr) == 1;
    PGresult* result = PQgetResult(pg);
    ok = ok && PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) std::fprintf(stderr, "%s", PQerrorMessage(pg));
    PQclear(result);
    PQfinish(pg);
    return ok;
}

void Report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("  %-34s median %7.1f ms, max %7.1f ms over %zu requests\n", what,
                times[times.size() / 2], times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: bench_ops_dashboard sqlite FILE [COUNT] | postgres URL [COUNT]\n");
        return 2;
    }
    spdlog::set_level(spdlog::level::warn);
    const std::string kind = argv[1];
    const std::string where = argv[2];
    const long count = argc > 3 ? std::atol(argv[3]) : 1'000'000;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::int64_t firstMs = (now / 86'400'000 - kDays) * 86'400'000;

    auto started = Clock::now();
    const bool filled = kind == "postgres" ? FillPostgres(where, count, firstMs)
                                           : FillSqlite(where, count, firstMs);
    if (!filled) {
        std::fprintf(stderr, "bench_ops_dashboard: cannot fill %s\n", where.c_str());
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%s: %ld uploads of %d devices over %d days stored in %.1f s\n", kind.c_str(),
                count, kDevices, kDays, Ms(started) / 1000);

    const auto folder = std::filesystem::temp_directory_path() /
                        ("wagtide-ops-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "content");
    for (const auto& name : wagtide::server::ContentLibrary::FileNames())
        std::ofstream(folder / "content" / (name + ".json")) << "{}";
    std::ofstream(folder / "token") << "bench-token\n";
    ::chmod((folder / "token").c_str(), 0600);
    wagtide::server::ServerSettings settings;
    settings.plainHttp = true;
    settings.port = 0;
    settings.contentDir = folder / "content";
    settings.opsTokenFile = folder / "token";
    std::string error;
    auto location = wagtide::server::DatabaseLocation::Parse(where, error);
    if (!location) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    settings.database = *location;
    wagtide::server::ContentServer server(settings, wagtide::server::JsonObjectValidator());
    started = Clock::now();
    if (!server.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!server.Dashboard()->Summaries().CatchUp()) return 1;
    const double rebuild = Ms(started) / 1000;
    std::printf("  summaries rebuilt from all of them in %.1f s (%.0f uploads/s)\n", rebuild,
                static_cast<double>(count) / rebuild);

    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(30, 0);
    const httplib::Headers token = {{"Authorization", "Bearer bench-token"}};
    for (const auto& [what, path] : std::vector<std::pair<const char*, std::string>>{
             {"/ops/ (the whole page)", "/ops/"},
             {"/ops/?since=30 days ago",
              "/ops/?since=" + std::to_string((now / 1000) - 30 * 86400)},
             {"/ops/?q=treats (feedback search)", "/ops/?q=treats"},
             {"/ops/levels.csv", "/ops/levels.csv"}}) {
        std::vector<double> times;
        std::size_t bytes = 0;
        for (int i = 0; i < 21; ++i) {
            auto at = Clock::now();
            auto answer = client.Get(path, token);
            times.push_back(Ms(at));
            if (!answer || answer->status != 200) {
                std::fprintf(stderr, "%s: no page\n", path.c_str());
                return 1;
            }
            bytes = answer->body.size();
        }
        Report(what, times);
        std::printf("  %-34s %zu bytes\n", "", bytes);
    }
    server.Stop();
    std::filesystem::remove_all(folder);
    return 0;
}
