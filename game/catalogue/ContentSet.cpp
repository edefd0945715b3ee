/*
 * Finds, reads and parses the content files into one ContentSet. ReadContentFolder takes the
 * catalogue names in order and then the manifest; for each it gets a path from FindContentFile,
 * loads the text and hands it to ReadContentFile, which picks the parser by name. A failed file
 * adds one problem and the run goes on to the next, so one pass reports every file at fault.
 */
#include "game/catalogue/ContentSet.h"

#include "game/catalogue/ContentFiles.h"

#include "engine/core/Files.h"

#include <string>
#include <system_error>

namespace wagtide {

std::optional<std::filesystem::path> FindContentFile(const std::filesystem::path& folder,
                                                     std::string_view name) {
    // The name with .json is tried first, so a folder holding both list_map.json and list_map uses
    // list_map.json.
    for (const std::string& candidate : {std::string(name) + ".json", std::string(name)}) {
        // With an error code the test returns false instead of throwing, so a path that cannot be
        // examined counts as not found.
        std::error_code error;
        const auto path = folder / candidate;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

namespace {

// The target is written only after the Ok test, which is what keeps the old record in place on
// failure.
template <class T>
std::optional<ContentError> Assign(ParseResult<T> result, T& target) {
    if (!result.Ok()) return result.Error();
    target = std::move(result).Value();
    return std::nullopt;
}

}  // namespace

std::optional<ContentError> ReadContentFile(ContentSet& set, std::string_view fileName,
                                            std::string_view text) {
    using Names = ContentFileNames;
    if (fileName == Names::mergeSettings) {
        return Assign(ParseMergeSettings(text, fileName), set.mergeSettings);
    }
    if (fileName == Names::mergeItems)
        return Assign(ParseMergeItems(text, fileName), set.mergeItems);
    if (fileName == Names::mergeTree) return Assign(ParseMergeTree(text, fileName), set.mergeTree);
    if (fileName == Names::puppies) return Assign(ParsePuppies(text, fileName), set.puppies);
    if (fileName == Names::store) {
        return Assign(ParseStoreSettings(text, fileName), set.storeSettings);
    }
    if (fileName == Names::map) return Assign(ParseMap(text, fileName), set.map);
    // Assign deduces one T from both arguments, but lastUpdates is an optional, so the manifest is
    // unpacked by hand.
    if (fileName == Names::lastUpdates) {
        auto manifest = ParseWagtideLastUpdates(text, fileName);
        if (!manifest.Ok()) return manifest.Error();
        set.lastUpdates = std::move(manifest).Value();
        return std::nullopt;
    }
    return ContentError{std::string(fileName), "", "not a content file name"};
}

ContentFolder ReadContentFolder(const std::filesystem::path& folder) {
    ContentFolder result;
    const auto readOne = [&](std::string_view name, bool required) {
        const auto path = FindContentFile(folder, name);
        if (!path) {
            if (required) {
                result.problems.push_back({std::string(name), "",
                                           "the file is missing (looked for " + std::string(name) +
                                               ".json and " + std::string(name) + ")"});
            }
            // A missing manifest ends here without a problem and leaves lastUpdates empty.
            return;
        }
        const auto text = engine::Files::ReadText(*path);
        if (!text) {
            result.problems.push_back({std::string(name), "", "cannot read " + path->string()});
            return;
        }
        if (auto error = ReadContentFile(result.set, name, *text)) {
            result.problems.push_back(std::move(*error));
        }
    };
    for (std::string_view name : ContentFileNames::catalogue) readOne(name, true);
    readOne(ContentFileNames::lastUpdates, false);
    return result;
}

}  // namespace wagtide
