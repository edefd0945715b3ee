/*
 * Chooses the data, content and assets folders of a run from the options, the place of the binary
 * and paths fixed at build time.
 */
#include "app/wagtide/AppFolders.h"

#include <system_error>

#include "engine/core/Files.h"

namespace wagtide {
namespace {

std::filesystem::path BinaryFolder() {
    std::error_code ec;
    // On Linux this link leads to the running binary, whatever the working directory is.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

std::filesystem::path Pick(const std::filesystem::path& given, const char* besideBinary,
                           const char* built) {
    // A folder given by the user is taken unchecked, even if it does not exist.
    if (!given.empty()) return given;
    std::error_code ec;
    auto installed = BinaryFolder() / besideBinary;
    // An empty binary folder would turn the path into a relative one, looked up in the working
    // directory.
    if (!BinaryFolder().empty() && std::filesystem::is_directory(installed, ec)) return installed;
    return built;
}

}  // namespace

AppFolders AppFolders::Resolve(const AppOptions& options) {
    AppFolders f;
    f.data = options.dataDir.empty() ? engine::Files::DefaultPersistentDataPath() : options.dataDir;
    f.content = Pick(options.contentDir, "content", WAGTIDE_DEFAULT_CONTENT_DIR);
    f.assets = Pick(options.assetsDir, "assets", WAGTIDE_DEFAULT_ASSETS_DIR);
    return f;
}

}  // namespace wagtide
