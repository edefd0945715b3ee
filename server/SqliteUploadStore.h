#pragma once

#include "server/UploadStore.h"

#include <filesystem>

struct sqlite3;

namespace wagtide::server {

class SqliteStatement;

// The uploads table and its arrival-time index, as the store creates them.
inline constexpr const char* kSqliteUploadsSchema =
    "CREATE TABLE IF NOT EXISTS uploads ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " received_at_ms INTEGER NOT NULL,"
    " remote_address TEXT NOT NULL,"
    " device_id TEXT NOT NULL,"
    " event TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS uploads_by_arrival ON uploads(received_at_ms);";

// Uploads in an SQLite file (write-ahead log, full sync), created with its table and the
// arrival-time index when missing.
class SqliteUploadStore : public UploadStore {
  public:
    static std::unique_ptr<UploadStore> Open(const std::filesystem::path& path, std::string& error);
    ~SqliteUploadStore() override;

  private:
    explicit SqliteUploadStore(sqlite3* db);
    bool BeginBatch(int writer) override;
    bool InsertIntoBatch(int writer, const std::vector<const Upload*>& uploads,
                         std::vector<std::int64_t>& ids) override;
    bool EndBatch(int writer, bool commit) override;

    sqlite3* db_;
    std::unique_ptr<SqliteStatement> insert_;
};

}  // namespace wagtide::server
