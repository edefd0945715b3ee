#pragma once

#include "server/Upload.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;

namespace wagtide::server {

// Read-only view of the uploads database for the admin command; safe to use while the server
// writes.
class UploadArchive {
  public:
    static std::unique_ptr<UploadArchive> Open(const std::filesystem::path& path,
                                               std::string& error);
    ~UploadArchive();
    UploadArchive(const UploadArchive&) = delete;
    UploadArchive& operator=(const UploadArchive&) = delete;

    // Uploads that arrived at or after sinceMs, oldest first, at most limit of them (0: all).
    // Returns false when the query failed.
    bool ForEachSince(std::int64_t sinceMs, std::int64_t limit,
                      const std::function<void(const Upload&)>& visit) const;
    std::int64_t Count() const;

  private:
    explicit UploadArchive(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

}  // namespace wagtide::server
