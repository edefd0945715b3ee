#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Files;
}

namespace wagtide {

// Writes device copies (content files and the save) into the persistent data folder.
class JsonStringToFile {
  public:
    explicit JsonStringToFile(const engine::Files& files);

    // Parses jsonString as a JSON object and writes it compact (UTF-8, members in their order)
    // to <persistent>/<folderName>/<fileName>, creating the folder when missing. The write is
    // crash-safe: a temporary file in the same folder, flushed, renamed over the target; the
    // previous copy is kept as "<fileName>.bak". A text that is not a JSON object, or a failed
    // write (full disk), is logged and leaves the file as it was; the result is then false.
    bool WriteToLocalJsonFile(std::string_view jsonString, std::string_view folderName,
                              std::string_view fileName) const;
    // The same crash-safe write for a text this program serialised itself as one compact JSON
    // object (the save): written as it stands, without reading it again.
    bool WriteOwnJsonText(std::string_view compactJsonText, std::string_view folderName,
                          std::string_view fileName) const;

    std::filesystem::path DeviceFilePath(std::string_view folderName,
                                         std::string_view fileName) const;
    static std::filesystem::path BackupPath(const std::filesystem::path& deviceFile);

  private:
    const engine::Files& files_;
};

}  // namespace wagtide
