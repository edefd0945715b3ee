#pragma once

#include "game/catalogue/ContentSet.h"

#include <filesystem>
#include <string>

namespace wagtide::testing_support {

inline std::filesystem::path BuiltInContentFolder() {
    return std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";
}

inline std::filesystem::path CatalogueFixture(const std::string& name) {
    return std::filesystem::path(WAGTIDE_FIXTURES_DIR) / "catalogue" / name;
}

// The built-in content set, read once per call.
ContentSet LoadBuiltInContent();

}  // namespace wagtide::testing_support
