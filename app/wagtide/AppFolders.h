#pragma once

#include <filesystem>

#include "app/wagtide/AppOptions.h"

namespace wagtide {

// The folders of one run: the command line's, else content/ and assets/ next to the binary
// (an installed game), else the source tree's (a build).
struct AppFolders {
    std::filesystem::path data;
    std::filesystem::path content;
    std::filesystem::path assets;

    static AppFolders Resolve(const AppOptions& options);
};

}  // namespace wagtide
