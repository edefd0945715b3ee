// The content check over the built-in set with one file replaced by the input (the first byte
// picks the file), as the download path, the server and the content tool run it.
#include "game/catalogue/BalanceSheet.h"
#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentFiles.h"
#include "game/catalogue/ContentSet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const wagtide::ContentSet builtIn =
        wagtide::ReadContentFolder(std::string(WAGTIDE_DEFAULT_CONTENT_DIR) + "/JsonFiles").set;
    static const std::string_view names[] = {
        wagtide::ContentFileNames::mergeSettings, wagtide::ContentFileNames::mergeTree,
        wagtide::ContentFileNames::mergeItems,    wagtide::ContentFileNames::puppies,
        wagtide::ContentFileNames::store,         wagtide::ContentFileNames::map};
    const std::string_view name = names[data[0] % std::size(names)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    wagtide::ContentSet set = builtIn;
    if (wagtide::ReadContentFile(set, name, text)) return 0;
    const auto result = wagtide::CheckContentWithWarnings(set);
    wagtide::ContentTerms(set);
    // The balance figures are printed only for a set that passes the check.
    if (result.problems.empty()) wagtide::BalanceSheet(set);
    return 0;
}
