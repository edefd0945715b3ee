#include "game/save/JsonStringToFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace wagtide {

JsonStringToFile::JsonStringToFile(const engine::Files& files) : files_(files) {}

std::filesystem::path JsonStringToFile::DeviceFilePath(std::string_view folderName,
                                                       std::string_view fileName) const {
    return files_.PersistentDataPath() / std::filesystem::path(folderName) /
           std::filesystem::path(fileName);
}

std::filesystem::path JsonStringToFile::BackupPath(const std::filesystem::path& deviceFile) {
    auto backup = deviceFile;
    backup += ".bak";
    return backup;
}

bool JsonStringToFile::WriteToLocalJsonFile(std::string_view jsonString,
                                            std::string_view folderName,
                                            std::string_view fileName) const {
    const auto target = DeviceFilePath(folderName, fileName);
    nlohmann::ordered_json object;
    try {
        object = nlohmann::ordered_json::parse(jsonString.begin(), jsonString.end());
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("not written, the text is not JSON: " + target.string() + " (" +
                           e.what() + ")");
        return false;
    }
    if (!object.is_object()) {
        engine::Log::Error("not written, the text is not a JSON object: " + target.string());
        return false;
    }
    const std::string text =
        object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return engine::Files::WriteTextAtomically(target, text, BackupPath(target));
}

}  // namespace wagtide
