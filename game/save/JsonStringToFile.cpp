#include "game/save/JsonStringToFile.h"

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/Log.h"
#include "game/save/CompactJsonText.h"
#include "game/save/PlayerDataJson.h"

namespace wagtide {

JsonStringToFile::JsonStringToFile(const engine::Files& files) : files_(files) {}

std::filesystem::path JsonStringToFile::DeviceFilePath(std::string_view folderName,
                                                       std::string_view fileName) const {
    // Both names must be relative, since operator/ drops everything before an absolute path.
    return files_.PersistentDataPath() / std::filesystem::path(folderName) /
           std::filesystem::path(fileName);
}

std::filesystem::path JsonStringToFile::BackupPath(const std::filesystem::path& deviceFile) {
    // += appends to the file name itself, so save.json becomes save.json.bak; replace_extension
    // would give save.bak.
    auto backup = deviceFile;
    backup += ".bak";
    return backup;
}

bool JsonStringToFile::WriteToLocalJsonFile(std::string_view jsonString,
                                            std::string_view folderName,
                                            std::string_view fileName) const {
    const auto target = DeviceFilePath(folderName, fileName);
    if (auto problem = engine::CheckJsonShape(jsonString, SaveJsonLimits())) {
        engine::Log::Error("not written, " + *problem + ": " + target.string());
        return false;
    }
    std::string problem;
    const std::optional<std::string> text = CompactJsonObject(jsonString, &problem);
    if (!text) {
        engine::Log::Error("not written, the text is not a JSON object: " + target.string() + " (" +
                           problem + ")");
        return false;
    }
    return engine::Files::WriteTextAtomically(target, *text, BackupPath(target));
}

// Nothing checks the text here, so the caller must pass one complete JSON object; anything else
// would replace the current file.
bool JsonStringToFile::WriteOwnJsonText(std::string_view compactJsonText,
                                        std::string_view folderName,
                                        std::string_view fileName) const {
    const auto target = DeviceFilePath(folderName, fileName);
    return engine::Files::WriteTextAtomically(target, compactJsonText, BackupPath(target));
}

}  // namespace wagtide
