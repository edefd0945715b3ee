#pragma once

#include "game/catalogue/ParseResult.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wagtide {

class JsonObjectReader;

// The manifest (file "list_last_updates"): one version per content file. A file is fetched when
// its stored version is strictly less than the server's. A new record has every number 0.
struct WagtideLastUpdates {
    std::string JsonId;                               // "jsonId" (lower-case d)
    std::int32_t WagtideMergeSettingsLastUpdate = 0;  // "wagtideMergeSettingsLastUpdate"
    std::int32_t WagtideMergeTreeLastUpdate = 0;      // "wagtideMergeTreeLastUpdate"
    std::int32_t WagtideMergeItemsLastUpdate = 0;     // "wagtideMergeItemsLastUpdate"
    std::int64_t WagtidePuppiesLastUpdate = 0;        // "wagtidePuppiesLastUpdate"
    std::int64_t WagtideStoreLastUpdate = 0;          // "wagtideStoreLastUpdate"
    std::int64_t WagtideMapLastUpdate = 0;            // "wagtideMapLastUpdate"
};

void ReadJson(JsonObjectReader& reader, WagtideLastUpdates& record);

ParseResult<WagtideLastUpdates> ParseWagtideLastUpdates(
    std::string_view text, std::string_view fileName = "list_last_updates");

}  // namespace wagtide
