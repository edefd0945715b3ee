/*
 * Opens the uploads archive, then either prints how many uploads match or streams them to out one
 * line at a time as they are read. A failure writes one line to err and gives exit code 1. Lines
 * written before a failed read stay in out, so only the exit code tells whether the output is
 * complete.
 */
#include "server/UploadExport.h"

#include "server/TimeText.h"

#include <nlohmann/json.hpp>

namespace wagtide::server {

int ExportUploads(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    auto archive = UploadArchive::Open(options.database, error);
    if (!archive) {
        err << error << "\n";
        return 1;
    }
    if (options.format == "count") {
        std::int64_t count = archive->Count(options.filter);
        if (count < 0) {
            err << "cannot count uploads in " << options.database.Describe() << "\n";
            return 1;
        }
        out << count << "\n";
        return 0;
    }
    bool ok = archive->ForEach(options.filter, [&](const Upload& upload) {
        if (options.format == "jsonl") {
            nlohmann::json line = {{"id", upload.id},
                                   {"receivedAt", FormatIsoUtc(upload.receivedAtMs)},
                                   {"remoteAddress", upload.remoteAddress},
                                   {"deviceId", upload.deviceId},
                                   {"event", upload.event}};
            // By default dump throws on invalid UTF-8; replace writes U+FFFD for the bad bytes
            // instead.
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        } else {
            // Quoted as a JSON string, a device id containing a tab or line break cannot split the
            // row.
            out << upload.id << "\t" << FormatIsoUtc(upload.receivedAtMs) << "\t"
                << upload.remoteAddress << "\t" << nlohmann::json(upload.deviceId).dump() << "\t"
                << upload.event.size() << " bytes\n";
        }
    });
    if (!ok) {
        err << "cannot read uploads from " << options.database.Describe() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace wagtide::server
