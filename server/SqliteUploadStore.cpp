/*
 * Creates or opens the SQLite file and writes each batch of uploads in one transaction. Open sets
 * up the connection and its schema before starting the single writer, so WriteBatch can count on
 * the table being there. The handle belongs to the store once that is constructed; before that,
 * Open closes it on failure.
 */
#include "server/SqliteUploadStore.h"

#include "server/SqliteStatement.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace wagtide::server {
namespace {

bool Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    spdlog::error("uploads database: {}: {}", sql, message != nullptr ? message : "error");
    // The message is allocated by SQLite and must go back to sqlite3_free.
    sqlite3_free(message);
    return false;
}

}  // namespace

std::unique_ptr<UploadStore> SqliteUploadStore::Open(const std::filesystem::path& path,
                                                     std::string& error) {
    std::error_code ignored;
    // A failure here is not reported by itself: the open below then fails and gives the error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX turns off the connection's own locking, so two threads must not use it
    // at once.
    int rc =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + path.string() + ": " +
                (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    // With a write-ahead log, FULL syncs the log at each commit, where NORMAL could lose the
    // latest commits in a power cut.
    if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=FULL;") ||
        !Exec(db, kSqliteUploadsSchema)) {
        error = "cannot prepare " + path.string() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    auto store = std::unique_ptr<SqliteUploadStore>(new SqliteUploadStore(db));
    store->StartWriters(1);  // SQLite takes one writer at a time
    return store;
}

SqliteUploadStore::~SqliteUploadStore() {
    // The writer uses db_ through WriteBatch, so Close must come before the handle is closed.
    Close();
    sqlite3_close(db_);
}

bool SqliteUploadStore::WriteBatch(int, const std::vector<const Upload*>& batch,
                                   std::vector<std::int64_t>& ids) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before any row is
    // inserted.
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    SqliteStatement insert(db_,
                           "INSERT INTO uploads (received_at_ms, remote_address, device_id,"
                           " event) VALUES (?1, ?2, ?3, ?4);");
    bool ok = insert.Ok();
    for (const Upload* upload : batch) {
        if (!ok) break;
        insert.Bind(1, upload->receivedAtMs);
        insert.Bind(2, upload->remoteAddress);
        insert.Bind(3, upload->deviceId);
        insert.Bind(4, upload->event);
        ok = insert.Step() == SQLITE_DONE;
        // ids follows the order of the batch, but it is filled before the commit, so its entries
        // count only when the result is true.
        ids.push_back(sqlite3_last_insert_rowid(db_));
        insert.Reset();
    }
    if (ok) ok = Exec(db_, "COMMIT;");
    if (!ok) {
        spdlog::error("uploads database: could not store {} uploads: {}", batch.size(),
                      sqlite3_errmsg(db_));
        // Undoes the rows already inserted and ends the transaction, without which the next BEGIN
        // would fail. The error is logged first because this call replaces it.
        Exec(db_, "ROLLBACK;");
    }
    return ok;
}

}  // namespace wagtide::server
