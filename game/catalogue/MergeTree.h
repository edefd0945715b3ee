#pragma once

#include "game/catalogue/ParseResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class JsonObjectReader;

// One branch: the ids of its items from the lowest level to the highest.
struct MergeTreeElement {
    std::string BranchName;                 // "branch_name": shown by the branch view
    std::string BranchDescription;          // "branch_description"
    std::vector<std::int32_t> BranchItems;  // "branch_Items" (capital I)
};

// File "list_merge_tree": every branch; the branch with id b is at position b.
struct MergeTree {
    std::string JsonId;                           // "jsonID"
    std::int32_t JsonLastUpdate = 0;              // "jsonLastUpdate"
    std::vector<MergeTreeElement> MergeTreeData;  // "mergeTree"
};

void ReadJson(JsonObjectReader& reader, MergeTreeElement& record);
void ReadJson(JsonObjectReader& reader, MergeTree& record);

ParseResult<MergeTree> ParseMergeTree(std::string_view text,
                                      std::string_view fileName = "list_merge_tree");

}  // namespace wagtide
