#pragma once

#include "server/ServerSettings.h"
#include "server/UploadArchive.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace wagtide::server {

struct ExportOptions {
    DatabaseLocation database = DatabaseLocation::SqliteFile(DefaultDatabasePath());
    UploadFilter filter;
    // "table": id, arrival time, address, device id and event size per line;
    // "jsonl": one JSON object per upload with every field; "count": the number only.
    std::string format = "table";
};

// Writes the uploads to out; returns the process exit code (problems go to err).
int ExportUploads(const ExportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace wagtide::server
