#pragma once

#include "game/catalogue/Map.h"
#include "game/catalogue/MergeItems.h"
#include "game/catalogue/MergeSettings.h"
#include "game/catalogue/MergeTree.h"
#include "game/catalogue/ParseResult.h"
#include "game/catalogue/Puppies.h"
#include "game/catalogue/StoreSettings.h"
#include "game/catalogue/WagtideLastUpdates.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace wagtide {

// The six catalogue files (and the manifest when there is one) read together, as the content
// check, the content server and the download path look at them.
struct ContentSet {
    MergeSettings mergeSettings;
    MergeTree mergeTree;
    MergeItems mergeItems;
    Puppies puppies;
    StoreSettings storeSettings;
    Map map;
    std::optional<WagtideLastUpdates> lastUpdates;
};

// Parses the text of one content file ("list_map", ... or "list_last_updates") into its place in
// the set, leaving the set unchanged when it fails. An unknown name fails too.
std::optional<ContentError> ReadContentFile(ContentSet& set, std::string_view fileName,
                                            std::string_view text);

struct ContentFolder {
    ContentSet set;
    // A file that is missing or does not parse; the set then holds an empty record for it.
    std::vector<ContentError> problems;
};

// Reads every content file of a folder (see FindContentFile). The manifest is optional.
ContentFolder ReadContentFolder(const std::filesystem::path& folder);

}  // namespace wagtide
