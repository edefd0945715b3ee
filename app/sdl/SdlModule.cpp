// The window backend's module (libwagtide-sdl.so), loaded by the game when it opens a window
// (app/wagtide/SdlBackendModule.h). The engine's own code it calls (logging, files, the picture
// manifest) is the game binary's, which exports it; the module carries only the SDL backend.

#include "app/wagtide/SdlBackendModule.h"
#include "engine/sdl/SdlBackend.h"

extern "C" [[gnu::visibility("default")]] engine::Backend* WagtideOpenSdlBackend(
    const engine::SdlSettings& settings) {
    return engine::SdlBackend::Create(settings).release();
}

// The entry point has the type the game looks it up as.
[[maybe_unused]] constexpr wagtide::SdlModuleEntry kEntryType = &WagtideOpenSdlBackend;
