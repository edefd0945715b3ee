#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace wagtide {

// Names of the content files, as stored in a content folder and on the device.
struct ContentFileNames {
    static constexpr std::string_view lastUpdates = "list_last_updates";
    static constexpr std::string_view mergeSettings = "list_merge_settings";
    static constexpr std::string_view mergeItems = "list_merge_items";
    static constexpr std::string_view mergeTree = "list_merge_tree";
    static constexpr std::string_view puppies = "list_puppies";
    static constexpr std::string_view store = "list_store";
    static constexpr std::string_view map = "list_map";

    // The six catalogue files, without the manifest.
    static constexpr std::array<std::string_view, 6> catalogue = {
        mergeSettings, mergeItems, mergeTree, puppies, store, map};
};

// The file of a content name in a folder: "NAME.json" (the built-in copies and the server's
// folder) or "NAME" (the device copies, stored without extension), whichever exists first.
std::optional<std::filesystem::path> FindContentFile(const std::filesystem::path& folder,
                                                     std::string_view name);

}  // namespace wagtide
