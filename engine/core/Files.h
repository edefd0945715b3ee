#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The two folders the game reads and writes: the persistent data folder (the player's progress
// and device copies of content) and the built-in resource folder (content shipped with the app).
// Both are settings.
class Files {
  public:
    Files(std::filesystem::path persistentDataPath, std::filesystem::path resourcePath);

    const std::filesystem::path& PersistentDataPath() const { return persistent_; }
    const std::filesystem::path& ResourcePath() const { return resources_; }

    // Default persistent folder: $XDG_DATA_HOME/wagtide, else ~/.local/share/wagtide.
    static std::filesystem::path DefaultPersistentDataPath();

    // Whole text of a file, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Writes crash-safe: a temporary file in the same folder, flushed to disk, renamed over the
    // target, the folder flushed. When backupPath is given and the target exists, the previous
    // target is kept there first (hard link, so the target never disappears). On any failure
    // (full disk, no permission) it logs an error line naming the file, removes the temporary
    // file, leaves the target as it was and returns false.
    static bool WriteTextAtomically(const std::filesystem::path& path, std::string_view text,
                                    const std::optional<std::filesystem::path>& backupPath = {});

    // Runs after every completed WriteTextAtomically with the path written (the browser build
    // copies its persistent folder to IndexedDB from here). One listener; an empty one clears it.
    static void SetWrittenListener(std::function<void(const std::filesystem::path&)> listener);

    // Whether writes are crash-safe and flushed to disk as above: always, but for a process
    // whose folders are thrown away when it ends (the balance simulator's players), which may
    // turn it off: then a write goes straight into the file, with no temporary file, no backup
    // and nothing flushed.
    static void SetSyncing(bool sync);
    static bool Syncing();

    // Creates the folder and its parents; false (with an error line) when that fails.
    static bool EnsureDirectory(const std::filesystem::path& dir);

  private:
    std::filesystem::path persistent_;
    std::filesystem::path resources_;
};

}  // namespace engine
