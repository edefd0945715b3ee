#include "server/UploadStore.h"

#include "server/SqliteStatement.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <vector>

namespace wagtide::server {
namespace {

constexpr std::size_t kMaxBatch = 512;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS uploads ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " received_at_ms INTEGER NOT NULL,"
    " remote_address TEXT NOT NULL,"
    " device_id TEXT NOT NULL,"
    " event TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS uploads_by_arrival ON uploads(received_at_ms);";

bool Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    spdlog::error("uploads database: {}: {}", sql, message != nullptr ? message : "error");
    sqlite3_free(message);
    return false;
}

}  // namespace

std::unique_ptr<UploadStore> UploadStore::Open(const std::filesystem::path& path,
                                               std::string& error) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    sqlite3* db = nullptr;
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
    if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=FULL;") ||
        !Exec(db, kSchema)) {
        error = "cannot prepare " + path.string() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<UploadStore>(new UploadStore(db));
}

UploadStore::UploadStore(sqlite3* db) : db_(db) {
    writer_ = std::thread([this] { WriterLoop(); });
}

UploadStore::~UploadStore() {
    Close();
    sqlite3_close(db_);
}

void UploadStore::Close() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

std::optional<std::int64_t> UploadStore::Add(Upload upload) {
    Pending pending{std::move(upload), {}};
    auto stored = pending.stored.get_future();
    {
        std::lock_guard lock(mutex_);
        if (closing_) return std::nullopt;
        queue_.push_back(&pending);
    }
    wake_.notify_one();
    return stored.get();
}

void UploadStore::WriterLoop() {
    for (;;) {
        std::deque<Pending*> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;  // closing, and everything is written
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(queue_.front());
                queue_.pop_front();
            }
        }
        WriteBatch(batch);
    }
}

void UploadStore::WriteBatch(std::deque<Pending*>& batch) {
    std::vector<std::int64_t> ids;
    bool ok = Exec(db_, "BEGIN IMMEDIATE;");
    if (ok) {
        SqliteStatement insert(db_,
                               "INSERT INTO uploads (received_at_ms, remote_address, device_id,"
                               " event) VALUES (?1, ?2, ?3, ?4);");
        ok = insert.Ok();
        for (Pending* pending : batch) {
            if (!ok) break;
            insert.Bind(1, pending->upload.receivedAtMs);
            insert.Bind(2, pending->upload.remoteAddress);
            insert.Bind(3, pending->upload.deviceId);
            insert.Bind(4, pending->upload.event);
            ok = insert.Step() == SQLITE_DONE;
            ids.push_back(sqlite3_last_insert_rowid(db_));
            insert.Reset();
        }
        if (ok) ok = Exec(db_, "COMMIT;");
        if (!ok) {
            spdlog::error("uploads database: could not store {} uploads: {}", batch.size(),
                          sqlite3_errmsg(db_));
            Exec(db_, "ROLLBACK;");
        }
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (ok) {
            batch[i]->stored.set_value(ids[i]);
        } else {
            batch[i]->stored.set_value(std::nullopt);
        }
    }
}

}  // namespace wagtide::server
