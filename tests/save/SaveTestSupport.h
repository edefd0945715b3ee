#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace savetest {

// A fresh persistent folder and resource folder under the temp folder, removed at the end.
class TempFolders {
  public:
    TempFolders();
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Persistent() const { return root_ / "persistent"; }
    std::filesystem::path Resources() const { return root_ / "resources"; }
    std::filesystem::path JsonFiles() const { return Persistent() / "JsonFiles"; }
    std::filesystem::path SaveFile() const { return JsonFiles() / "playerData"; }
    std::filesystem::path BackupFile() const { return JsonFiles() / "playerData.bak"; }

    void WriteFile(const std::filesystem::path& path, const std::string& text) const;
    std::optional<std::string> ReadFile(const std::filesystem::path& path) const;
    // Names of the files in the device folder "JsonFiles", sorted.
    std::vector<std::string> DeviceFileNames() const;

  private:
    std::filesystem::path root_;
};

// A save manager on temp folders with a manual clock (2026-01-01 00:00 UTC) and seeded random;
// analytics events are collected.
struct SaveFixture {
    SaveFixture();

    TempFolders folders;
    engine::ManualClock clock;
    engine::SeededRandom random{7};
    engine::Files files;
    std::vector<std::string> events;
    std::vector<wagtide::JsonPlayerDataManager::AnalyticsParameters> eventParameters;
    std::unique_ptr<wagtide::JsonPlayerDataManager> manager;

    // A new manager on the same folders, as after a restart.
    void Restart();
    // The save file read back from disk.
    wagtide::JsonPlayerData ReadSaveFile() const;
};

// A record with every field set to a value other than its default, lists of two or more.
wagtide::JsonPlayerData FullRecord();

std::string FixturePath(const std::string& name);

}  // namespace savetest
