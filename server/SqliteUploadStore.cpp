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

SqliteUploadStore::SqliteUploadStore(sqlite3* db)
    : db_(db),
      insert_(std::make_unique<SqliteStatement>(
          db,
          "INSERT INTO uploads (received_at_ms, remote_address, device_id, event)"
          " VALUES (?1, ?2, ?3, ?4);")) {}

SqliteUploadStore::~SqliteUploadStore() {
    Close();
    insert_.reset();
    sqlite3_close(db_);
}

bool SqliteUploadStore::BeginBatch(int) {
    return Exec(db_, "BEGIN IMMEDIATE;");
}

bool SqliteUploadStore::InsertIntoBatch(int, const std::vector<const Upload*>& uploads,
                                        std::vector<std::int64_t>& ids) {
    if (!insert_->Ok()) {
        spdlog::error("uploads database: cannot prepare the insert: {}", sqlite3_errmsg(db_));
        return false;
    }
    for (const Upload* upload : uploads) {
        insert_->Bind(1, upload->receivedAtMs);
        insert_->BindUncopied(2, upload->remoteAddress);
        insert_->BindUncopied(3, upload->deviceId);
        insert_->BindUncopied(4, upload->event);
        const bool done = insert_->Step() == SQLITE_DONE;
        insert_->Reset();
        if (!done) {
            spdlog::error("uploads database: could not store an upload: {}", sqlite3_errmsg(db_));
            return false;
        }
        ids.push_back(sqlite3_last_insert_rowid(db_));
    }
    return true;
}

bool SqliteUploadStore::EndBatch(int, bool commit) {
    if (commit) return Exec(db_, "COMMIT;");
    Exec(db_, "ROLLBACK;");
    return false;
}

}  // namespace wagtide::server
