#pragma once

#include "game/catalogue/WagtideLastUpdates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class BaseUrls;
class JsonStringFromFile;

// The manifest as stored on the device: the device copy, or the built-in copy when there is no
// device copy or it does not parse (logged as an error); a new record (every number 0) when
// neither parses.
WagtideLastUpdates ReadStoredManifest(const JsonStringFromFile& reader, const BaseUrls& baseUrls);

// One content file as the manifest and the boot routine see it, in the order of fetching.
struct ManifestRow {
    std::string_view jsonName;  // the manifest member, e.g. "wagtideMapLastUpdate"
    std::string_view fileName;  // e.g. "list_map"
    std::int64_t (*version)(const WagtideLastUpdates&);
    std::string (*url)(const BaseUrls&);
};

// Merge settings, puppies, store, merge tree, map, merge items.
const std::vector<ManifestRow>& ManifestRows();

// The manifest text to store after a refresh: the fresh manifest, except that a file that had to
// be fetched (stored version below the fresh one) and was not written keeps its stored version,
// so that the next start fetches it again.
std::string ManifestToStore(const std::string& freshText, const WagtideLastUpdates& stored,
                            const WagtideLastUpdates& fresh,
                            const std::vector<std::string>& writtenFiles);

}  // namespace wagtide
