// The uploads store's yardsticks for scripts/bench-server: raw inserts into SQLite or PostgreSQL
// with the server's schema, batch size and durability, and a large SQLite uploads file for the
// count by arrival time. Prints figures on one line each.
//
//   bench_server_ingest sqlite FILE BATCH SECONDS EVENT_BYTES     rows/s of raw SQLite inserts
//   bench_server_ingest postgres URL BATCH SECONDS EVENT_BYTES [CONNECTIONS]
//                                                                 rows/s of raw PostgreSQL inserts
//                                                                 over CONNECTIONS (default 1)
//   bench_server_ingest fill FILE COUNT EVENT_BYTES               fills FILE; prints the moment
//                                                                 (Unix ms) after which half are
//   bench_server_ingest count FILE SINCE_MS                       in one process, median ms of the
//                                                                 uploads command's count and of
//                                                                 a raw indexed COUNT(*)

#include "server/SqliteUploadStore.h"
#include "server/UploadArchive.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Builds a JSON object of exactly the requested size. The opening text is 31 characters and the
// closing 2, so 200 bytes takes 167 of padding. Sizes of 33 or less give the bare 33-character
// object; comparing before subtracting keeps the unsigned difference from wrapping round.
std::string Event(std::size_t bytes) {
    std::string event = "{\"userRecovery\":\"12345\",\"pad\":\"";
    event += std::string(bytes > event.size() + 2 ? bytes - event.size() - 2 : 0, 'x');
    return event + "\"}";
}

// Uses the steady clock, so a change of the system time during a run does not bend the figures.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Returns null if the file cannot be opened; otherwise the caller owns the connection and must
// close it. With durable set, each commit in WAL mode waits for a flush to disk; without it SQLite
// leaves the flushing to the operating system, which suits filling a file quickly.
sqlite3* OpenSqlite(const char* file, bool durable) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file, &db) != SQLITE_OK) return nullptr;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, durable ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=OFF;", nullptr,
                 nullptr, nullptr);
    // Takes the schema from the server's own header, so the raw inserts pay for the same table and
    // indexes.
    sqlite3_exec(db, wagtide::server::kSqliteUploadsSchema, nullptr, nullptr, nullptr);
    return db;
}

// Inserts rows in transactions of batch rows; returns rows inserted.
long InsertSqlite(sqlite3* db, long batches, int batch, const std::string& event, long long firstMs,
                  long long stepMs) {
    sqlite3_stmt* insert = nullptr;
    // Compiled once per call and reused for every row, so parsing the SQL is not paid per insert.
    sqlite3_prepare_v2(db,
                       "INSERT INTO uploads (received_at_ms, remote_address, device_id, event)"
                       " VALUES (?1, ?2, ?3, ?4);",
                       -1, &insert, nullptr);
    // Runs on across batches, so arrival times keep rising: with a step of 1000, two batches of
    // two rows get offsets 0, 1000, 2000 and 3000.
    long rows = 0;
    for (long b = 0; b < batches; ++b) {
        // Takes the write lock at the start rather than at the first insert. One commit covers the
        // whole batch, so a durable connection flushes per batch and not per row.
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        for (int i = 0; i < batch; ++i, ++rows) {
            sqlite3_bind_int64(insert, 1, firstMs + rows * stepMs);
            // SQLITE_STATIC tells SQLite to use the text in place without copying it, so the
            // literals and event must stay alive and unchanged while the statement uses them.
            sqlite3_bind_text(insert, 2, "127.0.0.1", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, "12345 _Android_ ", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, event.data(), static_cast<int>(event.size()),
                              SQLITE_STATIC);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before it can be bound again for the
            // next row.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    return rows;
}

int RawSqlite(const char* file, int batch, double seconds, std::size_t eventBytes) {
    sqlite3* db = OpenSqlite(file, true);
    if (db == nullptr) return 1;
    const std::string event = Event(eventBytes);
    // Started after the file is open and the event built, so setup is not counted. The limit is
    // checked between batches, so the last batch may overrun it; the rate therefore divides by the
    // time really taken, not by the time asked for.
    auto start = std::chrono::steady_clock::now();
    long rows = 0;
    while (Seconds(start) < seconds) rows += InsertSqlite(db, 1, batch, event, 1, 0);
    std::printf("%.0f\n", static_cast<double>(rows) / Seconds(start));
    sqlite3_close(db);
    return 0;
}

// One writer on its own connection: rows inserted in batches until seconds pass.
long PostgresWriter(const char* url, int batch, double seconds, const std::string& event,
                    bool layOut, std::string& error) {
    PGconn* connection = PQconnectdb(url);
    if (PQstatus(connection) != CONNECTION_OK) {
        error = PQerrorMessage(connection);
        PQfinish(connection);
        return -1;
    }
    if (layOut) {
        PQclear(PQexec(connection,
                       "SET client_min_messages TO warning;"
                       "CREATE TABLE IF NOT EXISTS uploads (id BIGSERIAL PRIMARY KEY,"
                       " received_at_ms BIGINT NOT NULL, remote_address TEXT NOT NULL,"
                       " device_id TEXT NOT NULL, event TEXT NOT NULL);"
                       "CREATE INDEX IF NOT EXISTS uploads_by_arrival ON uploads "
                       "(received_at_ms);"));
    }
    std::string sql =
        "INSERT INTO uploads (received_at_ms, remote_address, device_id, event) VALUES ";
    std::vector<const char*> values;
    for (int i = 0; i < batch; ++i) {
        int p = i * 4;
        if (i > 0) sql += ',';
        sql += "($" + std::to_string(p + 1) + "::bigint,$" + std::to_string(p + 2) + ",$" +
               std::to_string(p + 3) + ",$" + std::to_string(p + 4) + ")";
        for (const char* value : {"1", "127.0.0.1", "12345 _Android_ ", event.c_str()})
            values.push_back(value);
    }
    sql += " RETURNING id";
    auto start = std::chrono::steady_clock::now();
    long rows = 0;
    while (Seconds(start) < seconds) {
        PGresult* result = PQexecParams(connection, sql.c_str(), batch * 4, nullptr, values.data(),
                                        nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            error = PQerrorMessage(connection);
            PQclear(result);
            PQfinish(connection);
            return -1;
        }
        PQclear(result);
        rows += batch;
    }
    PQfinish(connection);
    return rows;
}

// As many writers as the server's store holds connections, each committing its own batches.
int RawPostgres(const char* url, int batch, double seconds, std::size_t eventBytes,
                int connections) {
    const std::string event = Event(eventBytes);
    std::string layOutError;
    if (PostgresWriter(url, 1, 0, event, true, layOutError) < 0) {
        std::fprintf(stderr, "%s", layOutError.c_str());
        return 1;
    }
    std::vector<long> rows(static_cast<std::size_t>(connections), 0);
    std::vector<std::string> errors(static_cast<std::size_t>(connections));
    std::vector<std::thread> writers;
    auto start = std::chrono::steady_clock::now();
    for (std::size_t w = 0; w < rows.size(); ++w)
        writers.emplace_back(
            [&, w] { rows[w] = PostgresWriter(url, batch, seconds, event, false, errors[w]); });
    for (auto& writer : writers) writer.join();
    const double elapsed = Seconds(start);
    long total = 0;
    for (std::size_t w = 0; w < rows.size(); ++w) {
        if (rows[w] < 0) {
            std::fprintf(stderr, "%s", errors[w].c_str());
            return 1;
        }
        total += rows[w];
    }
    std::printf("%.0f\n", static_cast<double>(total) / elapsed);
    return 0;
}

int Fill(const char* file, long count, std::size_t eventBytes) {
    sqlite3* db = OpenSqlite(file, false);
    if (db == nullptr) return 1;
    const std::string event = Event(eventBytes);
    const long long firstMs = 1'767'225'600'000LL;  // 2026-01-01
    const int batch = 10000;
    InsertSqlite(db, count / batch, batch, event, firstMs, 1000);
    sqlite3_close(db);
    // Rows lie one second apart from firstMs. For 20000 rows this prints firstMs + 10000000, the
    // time of row 10000 counted from 0, so a count from that moment on finds the later 10000.
    std::printf("%lld\n", firstMs + (count / 2) * 1000);
    return 0;
}

template <class F>
double MedianMs(F&& run) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(Seconds(start) * 1000);
    }
    std::sort(times.begin(), times.end());
    return times[3];
}

int Count(const char* file, long long sinceMs) {
    std::string error;
    auto archive = wagtide::server::UploadArchive::Open(
        wagtide::server::DatabaseLocation::SqliteFile(file), error);
    if (!archive) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    wagtide::server::UploadFilter filter;
    filter.sinceMs = sinceMs;
    // Filled by reference inside the timed lambda and printed at the end beside the raw count, so
    // the two answers can be compared as well as their times.
    long long counted = 0;
    double command = MedianMs([&] { counted = archive->Count(filter); });
    sqlite3* db = nullptr;
    sqlite3_open_v2(file, &db, SQLITE_OPEN_READONLY, nullptr);
    long long raw = 0;
    // Preparing and finalising are inside the timed run, so each sample includes compiling the
    // query.
    double indexed = MedianMs([&] {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM uploads WHERE received_at_ms >= ?1", -1,
                           &count, nullptr);
        sqlite3_bind_int64(count, 1, sinceMs);
        if (sqlite3_step(count) == SQLITE_ROW) raw = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
    });
    sqlite3_close(db);
    // One line in the order: command ms, raw query ms, command count, raw count.
    std::printf("%.2f %.2f %lld %lld\n", command, indexed, counted, raw);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "sqlite")
        return RawSqlite(args[1].c_str(), std::stoi(args[2]), std::stod(args[3]),
                         std::stoul(args[4]));
    if ((args.size() == 5 || args.size() == 6) && args[0] == "postgres")
        return RawPostgres(args[1].c_str(), std::stoi(args[2]), std::stod(args[3]),
                           std::stoul(args[4]), args.size() == 6 ? std::stoi(args[5]) : 1);
    if (args.size() == 4 && args[0] == "fill")
        return Fill(args[1].c_str(), std::stol(args[2]), std::stoul(args[3]));
    if (args.size() == 3 && args[0] == "count") return Count(args[1].c_str(), std::stoll(args[2]));
    std::fprintf(stderr,
                 "usage: bench_server_ingest sqlite FILE BATCH SECONDS EVENT_BYTES\n"
                 "       bench_server_ingest postgres URL BATCH SECONDS EVENT_BYTES "
                 "[CONNECTIONS]\n"
                 "       bench_server_ingest fill FILE COUNT EVENT_BYTES\n"
                 "       bench_server_ingest count FILE SINCE_MS\n");
    return 2;
}
