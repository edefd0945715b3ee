#include "game/startup/StoredManifest.h"

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/Log.h"
#include "game/catalogue/JsonRead.h"
#include "game/save/BaseUrls.h"
#include "game/save/JsonStringFromFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace wagtide {

WagtideLastUpdates ReadStoredManifest(const JsonStringFromFile& reader, const BaseUrls& baseUrls) {
    const std::string& name = baseUrls.wagtideLastUpdateJsonFileName;
    const std::string& folder = baseUrls.resourcesFolderSubString;
    const JsonText read = reader.ReadJsonFile(name, folder, folder);
    auto parsed = ParseWagtideLastUpdates(read.text, name);
    if (parsed) return std::move(parsed).Value();
    std::string problem =
        "manifest " + name + " cannot be read (" + parsed.Error().ToString() + ")";
    // Only a bad device copy leaves another source to try. The built-in path is read directly, as
    // the reader prefers the device copy.
    if (read.source == JsonTextSource::DeviceCopy) {
        if (auto builtIn = engine::Files::ReadText(reader.BuiltInPath(name, folder))) {
            if (auto fallback = ParseWagtideLastUpdates(*builtIn, name)) {
                engine::Log::Error(problem + "; using the built-in copy");
                return std::move(fallback).Value();
            }
        }
    }
    engine::Log::Error(problem + "; every file counts as version 0");
    // With every stored version at 0, any file whose fresh version is 1 or more counts as out of
    // date.
    return WagtideLastUpdates{};
}

const std::vector<ManifestRow>& ManifestRows() {
    // Built once, on the first call, so the returned reference stays valid. The lambdas capture
    // nothing, which lets them convert to the plain function pointers of ManifestRow.
    static const std::vector<ManifestRow> rows = {
        {"wagtideMergeSettingsLastUpdate", "list_merge_settings",
         [](const WagtideLastUpdates& m) -> std::int64_t {
             return m.WagtideMergeSettingsLastUpdate;
         },
         [](const BaseUrls& b) { return b.mergeSettingsJsonFileUrl; }},
        {"wagtidePuppiesLastUpdate", "list_puppies",
         [](const WagtideLastUpdates& m) -> std::int64_t { return m.WagtidePuppiesLastUpdate; },
         [](const BaseUrls& b) { return b.wagtideJsonFileUrl; }},
        {"wagtideStoreLastUpdate", "list_store",
         [](const WagtideLastUpdates& m) -> std::int64_t { return m.WagtideStoreLastUpdate; },
         [](const BaseUrls& b) { return b.storeJsonFileUrl; }},
        {"wagtideMergeTreeLastUpdate", "list_merge_tree",
         [](const WagtideLastUpdates& m) -> std::int64_t { return m.WagtideMergeTreeLastUpdate; },
         [](const BaseUrls& b) { return b.mergeTreeJsonFileUrl; }},
        {"wagtideMapLastUpdate", "list_map",
         [](const WagtideLastUpdates& m) -> std::int64_t { return m.WagtideMapLastUpdate; },
         [](const BaseUrls& b) { return b.mapJsonFileUrl; }},
        {"wagtideMergeItemsLastUpdate", "list_merge_items",
         [](const WagtideLastUpdates& m) -> std::int64_t { return m.WagtideMergeItemsLastUpdate; },
         [](const BaseUrls& b) { return b.mergeItemsJsonFileUrl; }},
    };
    return rows;
}

// With the map stored at 3 and fresh at 5, a map that was not written goes into the result as 3,
// and 3 < 5 asks for it again; a written one keeps the 5.
std::string ManifestToStore(const std::string& freshText, const WagtideLastUpdates& stored,
                            const WagtideLastUpdates& fresh,
                            const std::vector<std::string>& writtenFiles) {
    // Read with the sorted object (linear in the members, unlike the ordered one, which seeks
    // every new member among the earlier ones); the stored copy then lists them by name.
    if (engine::CheckJsonShape(freshText, ContentJsonLimits())) return freshText;
    // With exceptions off, a failed parse gives a discarded value, which is no object, so the
    // fresh text goes back unchanged.
    nlohmann::json manifest = nlohmann::json::parse(freshText, nullptr, false);
    if (!manifest.is_object()) return freshText;
    for (const ManifestRow& row : ManifestRows()) {
        const bool needed = row.version(stored) < row.version(fresh);
        const bool written =
            std::find(writtenFiles.begin(), writtenFiles.end(), row.fileName) != writtenFiles.end();
        if (needed && !written) {
            manifest[std::string(row.jsonName)] = row.version(stored);
            engine::Log::Info(std::string(row.fileName) +
                              " was not updated; its stored version stays " +
                              std::to_string(row.version(stored)));
        }
    }
    // The parsed object is written out, not the record, so members that no row names survive.
    return manifest.dump();
}

}  // namespace wagtide
