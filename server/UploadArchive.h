#pragma once

#include "server/DatabaseLocation.h"
#include "server/Upload.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace wagtide::server {

// Which uploads to read.
struct UploadFilter {
    // Arrived at or after this moment (Unix milliseconds).
    std::int64_t sinceMs = 0;
    // At most this many (0: all).
    std::int64_t limit = 0;
    // Only those whose device tag contains this text (empty: all). "feedback: " picks the
    // feedback form's uploads, "_Android_" the statistics.
    std::string device;
};

// Read-only view of the uploads database (SQLite file or PostgreSQL) for the admin command;
// safe to use while servers write.
class UploadArchive {
  public:
    static std::unique_ptr<UploadArchive> Open(const DatabaseLocation& location,
                                               std::string& error);
    // An SQLite file.
    static std::unique_ptr<UploadArchive> Open(const std::filesystem::path& file,
                                               std::string& error) {
        return Open(DatabaseLocation::SqliteFile(file), error);
    }
    virtual ~UploadArchive() = default;

    // Matching uploads, oldest first. False when the query failed.
    virtual bool ForEach(const UploadFilter& filter,
                         const std::function<void(const Upload&)>& visit) const = 0;
    // Uploads that arrived at or after sinceMs, oldest first, at most limit of them (0: all).
    bool ForEachSince(std::int64_t sinceMs, std::int64_t limit,
                      const std::function<void(const Upload&)>& visit) const {
        UploadFilter filter;
        filter.sinceMs = sinceMs;
        filter.limit = limit;
        return ForEach(filter, visit);
    }
    // How many match, counted through the arrival-time index; -1 when the query failed.
    virtual std::int64_t Count(const UploadFilter& filter) const = 0;
};

}  // namespace wagtide::server
