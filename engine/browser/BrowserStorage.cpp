#include "engine/browser/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

void (*g_ready)() = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void wagtide_storage_ready(int ok, const char* error) {
    if (!ok)
        engine::Log::Error(std::string("the browser keeps no saved game (IndexedDB: ") + error +
                           "); this visit plays without one");
    if (auto ready = g_ready) {
        g_ready = nullptr;
        ready();
    }
}

}  // extern "C"

// The page's side (BrowserLibrary.js).
extern "C" {
void wagtide_storage_mount(const char* folder);
void wagtide_storage_persist();
}

namespace engine {

void BrowserStorage::Mount(const std::string& folder, void (*ready)()) {
    g_ready = ready;
    wagtide_storage_mount(folder.c_str());
}

void BrowserStorage::Persist() {
    wagtide_storage_persist();
}

void BrowserStorage::PersistEveryWrite() {
    Files::SetWrittenListener([](const std::filesystem::path&) { Persist(); });
}

}  // namespace engine
