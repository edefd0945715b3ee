#pragma once

#include <filesystem>

namespace engine {

// A fresh, empty folder under the system's temporary folder for one test's persistent data;
// removed with everything in it when the object goes away.
class TempDataFolder {
  public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
