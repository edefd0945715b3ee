// The save file as read at start (a device copy anyone could have edited). A text that reads
// into a record writes back to a text that reads into the same record.
#include "game/save/CompactJsonText.h"
#include "game/save/NewPlayerData.h"
#include "game/save/PlayerDataJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = wagtide::ParsePlayerData(text);
    if (!parsed) return 0;
    wagtide::JsonPlayerData record = std::move(parsed).Value();
    wagtide::RepairOldPlayerData(record);
    const std::string written = wagtide::PlayerDataToJson(record);
    auto again = wagtide::ParsePlayerData(written);
    if (!again || !(again.Value() == record)) std::abort();
    // The written text is already compact: the device writer leaves it as it is.
    auto compact = wagtide::CompactJsonObject(written);
    if (!compact || *compact != written) std::abort();
    return 0;
}
