#pragma once

#include <string>

namespace engine {

// The persistent data folder in a browser: a folder of the page's file system kept in the
// browser's IndexedDB. Files are written there as everywhere (temporary file, rename, backup);
// every completed write then copies the folder to IndexedDB, and the page can wait for that
// copy ("wagtideStorage.idle()" in the page's script) before it reports the save as kept.
class BrowserStorage {
  public:
    // Mounts the folder on IndexedDB and reads what an earlier visit kept; ready runs after that,
    // also when IndexedDB is unavailable (private windows): the game then plays without a keep.
    static void Mount(const std::string& folder, void (*ready)());
    // Copies the folder to IndexedDB now; writes during a copy are copied by one more after it.
    static void Persist();
    // Files::WriteTextAtomically calls Persist after each completed write.
    static void PersistEveryWrite();
};

}  // namespace engine
