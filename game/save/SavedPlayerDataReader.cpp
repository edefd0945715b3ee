#include "game/save/SavedPlayerDataReader.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/save/BaseUrls.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"
#include "game/save/PlayerDataJson.h"

namespace wagtide {

namespace fs = std::filesystem;

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Moves an unreadable file to "<name>.corrupt-<now>" (with a counter when that name is taken)
// and says where it went.
std::string KeepAside(const fs::path& file, std::int64_t now) {
    // With an error code the file calls do not throw; a failed rename becomes part of the returned
    // text and loading goes on.
    std::error_code ec;
    const std::string stem = file.filename().string() + ".corrupt-" + std::to_string(now);
    fs::path aside = file.parent_path() / stem;
    // If "save.corrupt-50" exists, "save.corrupt-50-2" is tried next, then "-3". The bound on n
    // keeps the loop finite.
    for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n)
        aside = file.parent_path() / (stem + "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) return "it could not be kept aside (" + ec.message() + ")";
    return "kept aside as " + aside.filename().string();
}

// Takes what by value because it extends the message with the backup's own failure before logging.
std::optional<JsonPlayerData> FromLastGoodCopy(const fs::path& device, std::string what,
                                               std::int64_t now) {
    const fs::path backup = JsonStringToFile::BackupPath(device);
    if (auto text = engine::Files::ReadText(backup); text && !IsBlank(*text)) {
        auto parsed = ParsePlayerData(*text, backup.filename().string());
        if (parsed) {
            engine::Log::Error(what + "; loaded the last good copy " + backup.filename().string());
            return std::move(parsed).Value();
        }
        // An unreadable backup is renamed as well, so its content is kept for inspection. A
        // missing or blank backup skips this and leads straight to a new record.
        what += "; the last good copy cannot be read either (" + parsed.Error().ToString() + "), " +
                KeepAside(backup, now);
    }
    engine::Log::Error(what + "; starting a new record");
    return std::nullopt;
}

}  // namespace

std::optional<JsonPlayerData> ReadSavedPlayerData(const JsonStringFromFile& reader,
                                                  const JsonStringToFile& writer,
                                                  const BaseUrls& urls, std::int64_t now,
                                                  std::string* deviceText) {
    const std::string& name = urls.playerDataJsonFileName;
    const std::string& folder = urls.resourcesFolderSubString;
    const JsonText read = reader.ReadJsonFile(name, folder, folder);
    const fs::path device = writer.DeviceFilePath(folder, name);

    std::error_code missing;
    const bool hasBackup = fs::exists(JsonStringToFile::BackupPath(device), missing);
    if (read.source != JsonTextSource::DeviceCopy && hasBackup) {
        // The save is gone or cannot be opened, but its last good copy is there: that is the
        // player's progress, not a new game (nor a built-in starting save).
        return FromLastGoodCopy(device, "save " + name + " is missing or cannot be opened", now);
    }
    if (IsBlank(read.text)) {
        if (read.source != JsonTextSource::DeviceCopy) return std::nullopt;
        // A crash-safe write never leaves an empty save; something else damaged it. It holds
        // nothing to keep, and must not become the backup at the next write.
        std::error_code ec;
        fs::remove(device, ec);
        return FromLastGoodCopy(device, "save " + name + " is empty", now);
    }
    auto parsed = ParsePlayerData(read.text, name);
    if (parsed) {
        if (deviceText && read.source == JsonTextSource::DeviceCopy) *deviceText = read.text;
        return std::move(parsed).Value();
    }
    const std::string error = parsed.Error().ToString();
    if (read.source == JsonTextSource::BuiltInCopy) {
        engine::Log::Error("built-in save cannot be read (" + error + "); starting a new record");
        return std::nullopt;
    }
    return FromLastGoodCopy(device,
                            "save cannot be read (" + error + "), " + KeepAside(device, now), now);
}

}  // namespace wagtide
