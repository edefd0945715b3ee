// One content file (or the manifest) as it comes from a download or a device copy: the first
// byte picks the file, the rest is its text. Reading never throws and never crashes.
#include "game/catalogue/ContentFiles.h"
#include "game/catalogue/ContentSet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::string_view names[] = {
        wagtide::ContentFileNames::mergeSettings, wagtide::ContentFileNames::mergeTree,
        wagtide::ContentFileNames::mergeItems,    wagtide::ContentFileNames::puppies,
        wagtide::ContentFileNames::store,         wagtide::ContentFileNames::map,
        wagtide::ContentFileNames::lastUpdates};
    const std::string_view name = names[data[0] % std::size(names)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    wagtide::ContentSet set;
    wagtide::ReadContentFile(set, name, text);
    return 0;
}
