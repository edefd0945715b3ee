#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Files;
}

namespace wagtide {

class JsonStringToFile;

// Where a text came from.
enum class JsonTextSource { DeviceCopy, BuiltInCopy, None };

struct JsonText {
    std::string text;
    JsonTextSource source = JsonTextSource::None;
};

// Reads content and save texts: the device copy in the persistent data folder when it exists,
// else the built-in copy shipped with the app (which then becomes the device copy).
class JsonStringFromFile {
  public:
    JsonStringFromFile(const engine::Files& files, const JsonStringToFile& writer);

    // <persistent>/<fileSubFolder>/<jsonFileName> when that file exists; otherwise the built-in
    // copy (LoadResourceTextfile); empty text when there is neither.
    std::string GetJsonFileString(std::string_view jsonFileName,
                                  std::string_view resourcesSubFolder,
                                  std::string_view fileSubFolder) const;

    // The built-in text resource <resourcesSubFolder>/<jsonFileName>. When it exists it is first
    // written as the device copy, then returned; empty text when it does not exist.
    std::string LoadResourceTextfile(std::string_view jsonFileName,
                                     std::string_view resourcesSubFolder,
                                     std::string_view fileSubFolder) const;

    // GetJsonFileString, also telling where the text came from.
    JsonText ReadJsonFile(std::string_view jsonFileName, std::string_view resourcesSubFolder,
                          std::string_view fileSubFolder) const;

    // The file of a built-in resource: resources are named without extension and stored as
    // "<name>.json" in the resource folder (a file named exactly <name> is accepted too).
    std::filesystem::path BuiltInPath(std::string_view jsonFileName,
                                      std::string_view resourcesSubFolder) const;
    // A folder of the built-in resources ("scenes" holds the map's areas).
    std::filesystem::path BuiltInFolder(std::string_view resourcesSubFolder) const;

  private:
    const engine::Files& files_;
    const JsonStringToFile& writer_;
};

}  // namespace wagtide
