/*
 * Joins the server's base address, a fixed versioned folder and each content file's name into full
 * addresses once, at construction.
 */
#include "game/save/BaseUrls.h"

#include <utility>

namespace wagtide {

namespace {
constexpr const char* kContentPath = "wagtidejsons/1.1.1/";
}

BaseUrls::BaseUrls(std::string contentServerBaseAddress)
    : baseAddress_(std::move(contentServerBaseAddress)) {
    // A base "x" becomes "x/", so the path is not glued to the host; an empty base stays empty and
    // gives relative addresses.
    if (!baseAddress_.empty() && baseAddress_.back() != '/') baseAddress_ += '/';
    const std::string root = baseAddress_ + kContentPath;
    wagtideLastUpdateJsonFileUrl = root + "list_last_updates.json";
    mergeSettingsJsonFileUrl = root + "list_merge_settings.json";
    mergeItemsJsonFileUrl = root + "list_merge_items.json";
    mergeTreeJsonFileUrl = root + "list_merge_tree.json";
    wagtideJsonFileUrl = root + "list_puppies.json";
    storeJsonFileUrl = root + "list_store.json";
    mapJsonFileUrl = root + "list_map.json";
}

}  // namespace wagtide
