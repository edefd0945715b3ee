#include "game/startup/BuiltInContentUpgrade.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/Log.h"
#include "game/catalogue/JsonRead.h"
#include "game/save/BaseUrls.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"
#include "game/startup/StoredManifest.h"

namespace wagtide {

int AdoptNewerBuiltInContent(const JsonStringFromFile& reader, const JsonStringToFile& writer,
                             const BaseUrls& baseUrls) {
    const std::string& manifestName = baseUrls.wagtideLastUpdateJsonFileName;
    const std::string& folder = baseUrls.resourcesFolderSubString;
    const auto storedText = engine::Files::ReadText(writer.DeviceFilePath(folder, manifestName));
    const auto builtInText = engine::Files::ReadText(reader.BuiltInPath(manifestName, folder));
    if (!storedText || !builtInText) return 0;
    auto stored = ParseWagtideLastUpdates(*storedText, manifestName);
    auto builtIn = ParseWagtideLastUpdates(*builtInText, manifestName);
    if (!stored || !builtIn) return 0;  // the refresh reports an unreadable manifest
    if (engine::CheckJsonShape(*storedText, ContentJsonLimits())) return 0;
    nlohmann::json manifest = nlohmann::json::parse(*storedText, nullptr, false);
    if (!manifest.is_object()) return 0;

    int replaced = 0;
    for (const ManifestRow& row : ManifestRows()) {
        const std::int64_t deviceVersion = row.version(stored.Value());
        const std::int64_t builtInVersion = row.version(builtIn.Value());
        if (builtInVersion <= deviceVersion) continue;
        const auto text = engine::Files::ReadText(reader.BuiltInPath(row.fileName, folder));
        if (!text || !writer.WriteToLocalJsonFile(*text, folder, row.fileName)) {
            engine::Log::Error(std::string(row.fileName) + ": the built-in copy (version " +
                               std::to_string(builtInVersion) +
                               ") could not replace the device copy; the device copy stays");
            continue;
        }
        engine::Log::Info(std::string(row.fileName) + ": the built-in copy (version " +
                          std::to_string(builtInVersion) +
                          ") is newer than the device copy (version " +
                          std::to_string(deviceVersion) + ") and replaces it");
        manifest[std::string(row.jsonName)] = builtInVersion;
        ++replaced;
    }
    if (replaced > 0) writer.WriteToLocalJsonFile(manifest.dump(), folder, manifestName);
    return replaced;
}

}  // namespace wagtide
