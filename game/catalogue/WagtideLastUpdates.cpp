/*
 * Reads the version manifest, one number per content file, into a WagtideLastUpdates record or an
 * error.
 */
#include "game/catalogue/WagtideLastUpdates.h"

#include "game/catalogue/JsonRead.h"

namespace wagtide {

void ReadJson(JsonObjectReader& reader, WagtideLastUpdates& record) {
    reader.Read("jsonId", record.JsonId);
    reader.Read("wagtideMergeSettingsLastUpdate", record.WagtideMergeSettingsLastUpdate);
    reader.Read("wagtideMergeTreeLastUpdate", record.WagtideMergeTreeLastUpdate);
    reader.Read("wagtideMergeItemsLastUpdate", record.WagtideMergeItemsLastUpdate);
    // This number and the two after it go into 64-bit fields, the three above into 32-bit ones:
    // 3000000000 fits here but not in WagtideMergeItemsLastUpdate.
    reader.Read("wagtidePuppiesLastUpdate", record.WagtidePuppiesLastUpdate);
    reader.Read("wagtideStoreLastUpdate", record.WagtideStoreLastUpdate);
    reader.Read("wagtideMapLastUpdate", record.WagtideMapLastUpdate);
}

ParseResult<WagtideLastUpdates> ParseWagtideLastUpdates(std::string_view text,
                                                        std::string_view fileName) {
    return ParseJsonRecord<WagtideLastUpdates>(text, fileName);
}

}  // namespace wagtide
