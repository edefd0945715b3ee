/*
 * Names a folder by process id and a counter, so parallel processes and several objects in one
 * process stay apart.
 */
#include "engine/headless/TempDataFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace engine {

TempDataFolder::TempDataFolder() {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    for (;;) {
        path_ =
            base / ("wagtide-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // False without an error means the folder already exists, so the next number is tried; an
        // error ends the loop.
        if (std::filesystem::create_directories(path_, ec)) break;
        if (ec) break;
    }
}

TempDataFolder::~TempDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
