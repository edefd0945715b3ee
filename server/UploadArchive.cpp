/*
 * Chooses the reader for the uploads database from the kind of its location, so that callers
 * depend on UploadArchive alone and not on either backend.
 */
#include "server/UploadArchive.h"

namespace wagtide::server {

std::unique_ptr<UploadArchive> OpenSqliteArchive(const std::filesystem::path& path,
                                                 std::string& error);
std::unique_ptr<UploadArchive> OpenPostgresArchive(const std::string& url, std::string& error);

std::unique_ptr<UploadArchive> UploadArchive::Open(const DatabaseLocation& location,
                                                   std::string& error) {
    if (location.kind == DatabaseLocation::Kind::Postgres)
        return OpenPostgresArchive(location.url, error);
    // Every kind other than Postgres is read as a file path.
    return OpenSqliteArchive(location.file, error);
}

}  // namespace wagtide::server
