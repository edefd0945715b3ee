#pragma once

#include "server/UploadStore.h"

#include <filesystem>

struct sqlite3;

namespace wagtide::server {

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
    explicit SqliteUploadStore(sqlite3* db) : db_(db) {}
    bool WriteBatch(int writer, const std::vector<const Upload*>& batch,
                    std::vector<std::int64_t>& ids) override;

    sqlite3* db_;
};

}  // namespace wagtide::server
