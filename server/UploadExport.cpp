#include "server/UploadExport.h"

#include "server/TimeText.h"
#include "server/UploadArchive.h"

#include <nlohmann/json.hpp>

namespace wagtide::server {

int ExportUploads(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    auto archive = UploadArchive::Open(options.database, error);
    if (!archive) {
        err << error << "\n";
        return 1;
    }
    std::int64_t count = 0;
    bool ok = archive->ForEachSince(options.sinceMs, options.limit, [&](const Upload& upload) {
        ++count;
        if (options.format == "jsonl") {
            nlohmann::json line = {{"id", upload.id},
                                   {"receivedAt", FormatIsoUtc(upload.receivedAtMs)},
                                   {"remoteAddress", upload.remoteAddress},
                                   {"deviceId", upload.deviceId},
                                   {"event", upload.event}};
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        } else if (options.format == "table") {
            out << upload.id << "\t" << FormatIsoUtc(upload.receivedAtMs) << "\t"
                << upload.remoteAddress << "\t" << nlohmann::json(upload.deviceId).dump() << "\t"
                << upload.event.size() << " bytes\n";
        }
    });
    if (!ok) {
        err << "cannot read uploads from " << options.database.string() << "\n";
        return 1;
    }
    if (options.format == "count") out << count << "\n";
    return 0;
}

}  // namespace wagtide::server
