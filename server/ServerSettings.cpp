/*
 * Builds the default database path from the environment; an empty variable counts as unset, and
 * with neither one set the path is relative to the working directory.
 */
#include "server/ServerSettings.h"

#include <cstdlib>

namespace wagtide::server {

std::filesystem::path DefaultDatabasePath() {
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] != '\0') {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = ".";
    }
    return base / "wagtide-server" / "uploads.sqlite3";
}

}  // namespace wagtide::server
