#include "server/ops/OpsDatabase.h"

#include "server/PostgresUploadStore.h"
#include "server/SqliteStatement.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace wagtide::server {
namespace {

class SqliteOpsDatabase : public OpsDatabase {
  public:
    explicit SqliteOpsDatabase(sqlite3* db) : db_(db) {}
    ~SqliteOpsDatabase() override { sqlite3_close(db_); }

    bool HasTable(const std::string& name) override {
        auto rows =
            Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name});
        return rows && !rows->empty();
    }
    bool HoldSummarizerRole() override { return true; }
    bool Postgres() const override { return false; }

  private:
    bool Run(const std::string& sql, const std::vector<std::string>& values,
             std::vector<Row>* rows) override {
        SqliteStatement statement(db_, sql);
        if (!statement.Ok()) {
            error_ = sqlite3_errmsg(db_);
            return false;
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            statement.Bind(static_cast<int>(i + 1), std::string_view(values[i]));
        for (;;) {
            int rc = statement.Step();
            if (rc == SQLITE_DONE) return true;
            if (rc != SQLITE_ROW) {
                error_ = sqlite3_errmsg(db_);
                return false;
            }
            if (rows == nullptr) continue;
            Row row;
            for (int c = 0; c < statement.Columns(); ++c) row.push_back(statement.Text(c));
            rows->push_back(std::move(row));
        }
    }
    sqlite3* db_;
};

class PostgresOpsDatabase : public OpsDatabase {
  public:
    explicit PostgresOpsDatabase(PGconn* connection) : connection_(connection) {}
    ~PostgresOpsDatabase() override { PQfinish(connection_); }

    bool HasTable(const std::string& name) override {
        auto rows = Query("SELECT to_regclass(?::text)::text", {name});
        return rows && !rows->empty() && !(*rows)[0][0].empty();
    }
    bool HoldSummarizerRole() override {
        if (holding_ && PQstatus(connection_) == CONNECTION_OK) return true;
        holding_ = false;
        if (PQstatus(connection_) != CONNECTION_OK) PQreset(connection_);
        auto rows = Query("SELECT pg_try_advisory_lock(7314003)::text", {});
        holding_ = rows && !rows->empty() && (*rows)[0][0] == "true";
        return holding_;
    }
    bool Postgres() const override { return true; }

  private:
    bool Run(const std::string& sql, const std::vector<std::string>& values,
             std::vector<Row>* rows) override {
        // "?" becomes $1, $2, ...; the statements hold no "?" inside quotes.
        std::string text;
        int next = 1;
        for (char c : sql) {
            if (c == '?') {
                text += "$" + std::to_string(next++);
            } else {
                text += c;
            }
        }
        std::vector<const char*> raw;
        for (const std::string& value : values) raw.push_back(value.c_str());
        PGresult* result = PQexecParams(connection_, text.c_str(), static_cast<int>(raw.size()),
                                        nullptr, raw.data(), nullptr, nullptr, 0);
        ExecStatusType status = PQresultStatus(result);
        bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (!ok) {
            error_ = PQerrorMessage(connection_);
            while (!error_.empty() && (error_.back() == '\n' || error_.back() == ' '))
                error_.pop_back();
            // A lost connection is opened again for the next statement.
            if (PQstatus(connection_) != CONNECTION_OK) {
                PQreset(connection_);
                holding_ = false;
            }
        } else if (rows != nullptr) {
            for (int r = 0; r < PQntuples(result); ++r) {
                Row row;
                for (int c = 0; c < PQnfields(result); ++c)
                    row.push_back(PQgetisnull(result, r, c)
                                      ? std::string()
                                      : std::string(PQgetvalue(result, r, c)));
                rows->push_back(std::move(row));
            }
        }
        PQclear(result);
        return ok;
    }

    PGconn* connection_;
    bool holding_ = false;
};

}  // namespace

std::unique_ptr<OpsDatabase> OpsDatabase::Open(const DatabaseLocation& location,
                                               std::string& error) {
    if (location.kind == DatabaseLocation::Kind::Postgres) {
        PGconn* connection = ConnectPostgres(location.url, error);
        if (connection == nullptr) return nullptr;
        // "table does not exist, skipping" and the like are not for the server's output.
        PQsetNoticeProcessor(
            connection, [](void*, const char*) {}, nullptr);
        // As on SQLite below: the summaries' commits need not wait for the log's flush, and do
        // not add flushes to those the uploads wait for.
        PQclear(PQexec(connection, "SET synchronous_commit TO off"));
        return std::make_unique<PostgresOpsDatabase>(connection);
    }
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(location.file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + location.file.string() + ": " +
                (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    // The summaries and their mark move in one transaction, so losing the last ones at a power
    // cut only means reading those uploads again: no full sync is needed.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    return std::make_unique<SqliteOpsDatabase>(db);
}

}  // namespace wagtide::server
