#pragma once

#include <memory>

#include "engine/platform/Backend.h"
#include "engine/sdl/SdlSettings.h"

namespace wagtide {

// The window backend lives in a module, "libwagtide-sdl.so" beside the game's binary, with SDL
// and the sixty-odd libraries SDL brings (video, audio, input, image and font libraries). The
// module is loaded when a window opens, so a headless run of the game starts without any of them.
// The module's file name, as the build writes it.
inline constexpr const char* kSdlModuleName = "libwagtide-sdl.so";

// The name of the module's one entry point: it opens the window and returns the backend, or null
// with a log line saying why.
inline constexpr const char* kSdlModuleEntry = "WagtideOpenSdlBackend";
using SdlModuleEntry = engine::Backend* (*)(const engine::SdlSettings& settings);

// Loads the module (once) and opens a window through it. Null, with a log line, when the module
// or a library it needs cannot be loaded, or when the window cannot open.
std::unique_ptr<engine::Backend> OpenSdlBackend(const engine::SdlSettings& settings);

}  // namespace wagtide
