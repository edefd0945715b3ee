#include "server/UploadArchive.h"

#include "server/SqliteStatement.h"

#include <sqlite3.h>

namespace wagtide::server {

std::unique_ptr<UploadArchive> UploadArchive::Open(const std::filesystem::path& path,
                                                   std::string& error) {
    if (!std::filesystem::exists(path)) {
        error = "no uploads database at " + path.string();
        return nullptr;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + path.string() + ": " +
                (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    return std::unique_ptr<UploadArchive>(new UploadArchive(db));
}

UploadArchive::~UploadArchive() {
    sqlite3_close(db_);
}

bool UploadArchive::ForEachSince(std::int64_t sinceMs, std::int64_t limit,
                                 const std::function<void(const Upload&)>& visit) const {
    SqliteStatement select(db_,
                           "SELECT id, received_at_ms, remote_address, device_id, event"
                           " FROM uploads WHERE received_at_ms >= ?1 ORDER BY id LIMIT ?2;");
    if (!select.Ok()) return false;
    select.Bind(1, sinceMs);
    select.Bind(2, limit > 0 ? limit : std::int64_t{-1});
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        Upload upload;
        upload.id = select.Int(0);
        upload.receivedAtMs = select.Int(1);
        upload.remoteAddress = select.Text(2);
        upload.deviceId = select.Text(3);
        upload.event = select.Text(4);
        visit(upload);
    }
    return rc == SQLITE_DONE;
}

std::int64_t UploadArchive::Count() const {
    SqliteStatement count(db_, "SELECT COUNT(*) FROM uploads;");
    if (!count.Ok() || count.Step() != SQLITE_ROW) return -1;
    return count.Int(0);
}

}  // namespace wagtide::server
