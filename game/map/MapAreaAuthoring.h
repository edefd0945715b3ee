#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentSet.h"
#include "game/map/MapTypes.h"

namespace wagtide {

// A designer's short description of a new map area (a JSON file):
//   {"name": {"en": "Sunny Harbour", "de": "Sonniger Hafen"},
//    "story": {"en": "...", "de": "..."},
//    "nodes": 5  or  [{"object": "Boat Crane", "task": {"en": "..."},
//                       "items": [{"mergeItemId": 17, "total": 1}]}, ...],
//    "reward": 132, "ground": ["#A8D97C", "#95CE6C"]}
// Texts are given per language code; a language without a text gets the English one. A node
// without an object is "Spot <n>", without a task "Restore the <object>", without items the
// items the previous area's node of the same place asks for. Without a reward the previous
// area's reward; without a ground two greens.
struct NewAreaNode {
    std::string object;
    std::map<std::string, std::string> task;
    std::vector<MergeItemSum> items;
};

struct NewAreaDescription {
    std::map<std::string, std::string> name;
    std::map<std::string, std::string> story;
    std::vector<NewAreaNode> nodes;
    std::optional<int> reward;
    std::string groundTop = "#A8D97C";
    std::string groundBottom = "#95CE6C";
};

// Reads a description; empty, with one line per fault, when it cannot make an area (no English
// name or story, fewer than 1 or more than 8 nodes, a node asking for more than 6 copies).
std::optional<NewAreaDescription> ParseNewAreaDescription(std::string_view text,
                                                          std::vector<std::string>& problems);

// What WriteNewMapArea did.
struct NewAreaResult {
    int areaId = -1;
    std::vector<std::filesystem::path> written;
    std::vector<std::string> problems;
    std::vector<std::string> notes;
};

// Adds the area after the last one to a project folder holding content/ and assets/:
// - content/scenes/map_area_<N>.json: the ground, each node's object neglected and restored,
//   the neglected looks as the initial dirty states, the nodes one after another along the
//   path (each opens the next) with the restoring animation of the other areas; the new area
//   goes on top of the map, so the other areas' files move down by its height, and the last
//   node of the area before it now opens it;
// - content/JsonFiles/list_map.json: the area's entry (title and description terms, reward);
// - content/localization: "MAP/area_<N>_title" and "MAP/area_<N>_description" in each
//   language's main file, "MAP/map_<N>_<n>" in its map.json;
// - assets/map/new_areas/map_area_<N>.json, the area art script's starting drawing of the
//   ground and objects, and their names in the picture manifest assets/pictures/map.json.
// Files are rewritten whole, in the layout they have. Nothing is written when a file cannot be
// read or the next area's scene already exists.
NewAreaResult WriteNewMapArea(const NewAreaDescription& description,
                              const std::filesystem::path& project);

// Checks a folder of area scene files (content/scenes) against the content set: every file
// reads, the areas check together (ids, nodes, objects, items), and list_map has an entry for
// each area and no more. One problem per fault, in the content check's form.
std::vector<ContentProblem> CheckMapAreaFolder(const ContentSet& content,
                                               const std::filesystem::path& scenes);

// The terms the area files name: "MAP/map_<area>_<node>" for every node.
std::vector<std::string> MapAreaTerms(const std::filesystem::path& scenes);

}  // namespace wagtide
