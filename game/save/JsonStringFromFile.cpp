#include "game/save/JsonStringFromFile.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/save/JsonStringToFile.h"

namespace wagtide {

namespace fs = std::filesystem;

// Only references are kept, so both objects must outlive this one.
JsonStringFromFile::JsonStringFromFile(const engine::Files& files, const JsonStringToFile& writer)
    : files_(files), writer_(writer) {}

// For "shop" this tries shop.json, then shop. When neither is a regular file the ".json" path is
// returned all the same, so callers must still expect the read to fail.
fs::path JsonStringFromFile::BuiltInPath(std::string_view jsonFileName,
                                         std::string_view resourcesSubFolder) const {
    const fs::path folder = files_.ResourcePath() / fs::path(resourcesSubFolder);
    fs::path withExtension = folder / fs::path(std::string(jsonFileName) + ".json");
    // With an error_code a failed check counts as "no such file" instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(withExtension, ec)) return withExtension;
    fs::path exact = folder / fs::path(jsonFileName);
    if (fs::is_regular_file(exact, ec)) return exact;
    return withExtension;
}

fs::path JsonStringFromFile::BuiltInFolder(std::string_view resourcesSubFolder) const {
    return files_.ResourcePath() / fs::path(resourcesSubFolder);
}

std::string JsonStringFromFile::GetJsonFileString(std::string_view jsonFileName,
                                                  std::string_view resourcesSubFolder,
                                                  std::string_view fileSubFolder) const {
    return ReadJsonFile(jsonFileName, resourcesSubFolder, fileSubFolder).text;
}

JsonText JsonStringFromFile::ReadJsonFile(std::string_view jsonFileName,
                                          std::string_view resourcesSubFolder,
                                          std::string_view fileSubFolder) const {
    const fs::path device = writer_.DeviceFilePath(fileSubFolder, jsonFileName);
    std::error_code ec;
    if (fs::exists(device, ec)) {
        if (auto text = engine::Files::ReadText(device)) {
            return {std::move(*text), JsonTextSource::DeviceCopy};
        }
        engine::Log::Error("cannot read " + device.string());
        // Report it as a device copy so that a save that cannot be read is never replaced by
        // the built-in copy.
        return {std::string(), JsonTextSource::DeviceCopy};
    }
    std::string builtIn = LoadResourceTextfile(jsonFileName, resourcesSubFolder, fileSubFolder);
    // A missing resource and an empty one look alike here; both give JsonTextSource::None.
    if (builtIn.empty()) return {};
    return {std::move(builtIn), JsonTextSource::BuiltInCopy};
}

std::string JsonStringFromFile::LoadResourceTextfile(std::string_view jsonFileName,
                                                     std::string_view resourcesSubFolder,
                                                     std::string_view fileSubFolder) const {
    auto text = engine::Files::ReadText(BuiltInPath(jsonFileName, resourcesSubFolder));
    if (!text) return std::string();
    // The result is ignored: when the write is refused or fails, the text is still returned and
    // the next read comes back here.
    writer_.WriteToLocalJsonFile(*text, fileSubFolder, jsonFileName);
    // *text is not a plain local variable, so without std::move the string would be copied.
    return std::move(*text);
}

}  // namespace wagtide
