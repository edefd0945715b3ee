// A downloaded manifest: read into its record, then the text the device stores for it, then the
// device writer's compact copy of any downloaded text.
#include "game/catalogue/WagtideLastUpdates.h"
#include "game/save/CompactJsonText.h"
#include "game/startup/StoredManifest.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    wagtide::CompactJsonObject(text);
    auto fresh = wagtide::ParseWagtideLastUpdates(text, "list_last_updates");
    if (!fresh) return 0;
    wagtide::WagtideLastUpdates stored;
    stored.WagtideMapLastUpdate = 5;
    stored.WagtideMergeItemsLastUpdate = 5;
    wagtide::ManifestToStore(text, stored, fresh.Value(), {"list_map"});
    return 0;
}
