/*
 * Reads stored uploads from an SQLite file opened read-only. OpenSqliteArchive checks and opens
 * the file, then gives the handle to the archive, which closes it when destroyed. Each query
 * prepares its own statement, and statements are finalized before the method returns, as
 * sqlite3_close needs.
 */
#include "server/SqliteStatement.h"
#include "server/UploadArchive.h"

#include <sqlite3.h>

namespace wagtide::server {
namespace {

class SqliteUploadArchive : public UploadArchive {
  public:
    explicit SqliteUploadArchive(sqlite3* db) : db_(db) {}
    ~SqliteUploadArchive() override { sqlite3_close(db_); }

    bool ForEach(const UploadFilter& filter,
                 const std::function<void(const Upload&)>& visit) const override {
        SqliteStatement select(db_,
                               "SELECT id, received_at_ms, remote_address, device_id, event"
                               " FROM uploads WHERE received_at_ms >= ?1"
                               " AND (?3 = '' OR instr(device_id, ?3) > 0)"
                               " ORDER BY id LIMIT ?2;");
        if (!select.Ok()) return false;
        select.Bind(1, filter.sinceMs);
        // SQLite takes a negative LIMIT as no limit.
        select.Bind(2, filter.limit > 0 ? filter.limit : std::int64_t{-1});
        select.Bind(3, filter.device);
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
        // The loop also ends on an error, so only SQLITE_DONE means every row was delivered. Rows
        // visited before an error are not taken back.
        return rc == SQLITE_DONE;
    }

    std::int64_t Count(const UploadFilter& filter) const override {
        // Without a device filter the arrival-time index alone answers.
        const char* sql =
            !filter.device.empty()
                ? "SELECT COUNT(*) FROM (SELECT 1 FROM uploads WHERE received_at_ms >= ?1"
                  " AND instr(device_id, ?3) > 0 LIMIT ?2);"
            : filter.limit > 0
                ? "SELECT COUNT(*) FROM (SELECT 1 FROM uploads WHERE received_at_ms >= ?1"
                  " LIMIT ?2);"
                : "SELECT COUNT(*) FROM uploads WHERE received_at_ms >= ?1;";
        // In the first two statements the limit caps the count from inside the subquery: 50
        // matches with a limit of 10 give 10.
        SqliteStatement count(db_, sql);
        if (!count.Ok()) return -1;
        count.Bind(1, filter.sinceMs);
        // Parameters are bound under the same conditions that chose the SQL, since the last
        // statement has no ?2 and only the first has ?3. A device filter without a limit binds -1.
        if (filter.limit > 0 || !filter.device.empty())
            count.Bind(2, filter.limit > 0 ? filter.limit : std::int64_t{-1});
        if (!filter.device.empty()) count.Bind(3, filter.device);
        if (count.Step() != SQLITE_ROW) return -1;
        return count.Int(0);
    }

  private:
    sqlite3* db_;
};

}  // namespace

std::unique_ptr<UploadArchive> OpenSqliteArchive(const std::filesystem::path& path,
                                                 std::string& error) {
    // A mistyped path gets a clear message here; the read-only open below would not create the
    // file either.
    if (!std::filesystem::exists(path)) {
        error = "no uploads database at " + path.string();
        return nullptr;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + path.string() + ": " +
                (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // SQLite usually hands out a handle even when opening fails. It holds the message, so it
        // is closed only after that is copied.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to five seconds for another connection's lock before a query fails as busy.
    sqlite3_busy_timeout(db, 5000);
    return std::make_unique<SqliteUploadArchive>(db);
}

}  // namespace wagtide::server
