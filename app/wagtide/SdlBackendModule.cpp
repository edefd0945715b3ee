#include "app/wagtide/SdlBackendModule.h"

#ifdef WAGTIDE_WITH_SDL

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace wagtide {

std::unique_ptr<engine::Backend> OpenSdlBackend(const engine::SdlSettings& settings) {
    static SdlModuleEntry entry = nullptr;
    if (entry == nullptr) {
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path module =
            error ? std::filesystem::path(kSdlModuleName) : self.parent_path() / kSdlModuleName;
        // Kept loaded to the end of the run: the backend's code is the module's.
        void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            engine::Log::Error("cannot load the window backend " + module.string() + ": " +
                               (why ? why : "unknown error"));
            return nullptr;
        }
        entry = reinterpret_cast<SdlModuleEntry>(::dlsym(handle, kSdlModuleEntry));
        if (entry == nullptr) {
            engine::Log::Error("the window backend " + module.string() + " has no " +
                               kSdlModuleEntry);
            return nullptr;
        }
    }
    return std::unique_ptr<engine::Backend>(entry(settings));
}

}  // namespace wagtide

#endif
