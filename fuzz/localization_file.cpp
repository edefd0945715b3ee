// The localization files ("content/localization/languages.json" and the term tables): the first
// byte picks the reader, the rest is the text; a term read is then formatted with arguments.
#include "engine/localization/Localization.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::string problem;
        engine::Localization::ParseLanguageList(text, &problem);
        return 0;
    }
    std::map<std::string, std::string, std::less<>> table;
    engine::Localization::ReadTableText(text, "fuzz.json", table);
    for (const auto& [term, value] : table) engine::FormatText(value, {"1", "two"});
    return 0;
}
