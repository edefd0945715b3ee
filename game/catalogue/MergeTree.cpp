/*
 * Reads the merge tree JSON, a list of branches with their item ids, into a MergeTree record or an
 * error.
 */
#include "game/catalogue/MergeTree.h"

#include "game/catalogue/JsonRead.h"

namespace wagtide {

void ReadJson(JsonObjectReader& reader, MergeTreeElement& record) {
    reader.Read("branch_name", record.BranchName);
    reader.Read("branch_description", record.BranchDescription);
    reader.Read("branch_Items", record.BranchItems);
}

void ReadJson(JsonObjectReader& reader, MergeTree& record) {
    reader.Read("jsonID", record.JsonId);
    reader.Read("jsonLastUpdate", record.JsonLastUpdate);
    // The key is mergeTree but the field is MergeTreeData, so renaming the field must leave the
    // key alone.
    reader.Read("mergeTree", record.MergeTreeData);
}

ParseResult<MergeTree> ParseMergeTree(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<MergeTree>(text, fileName);
}

}  // namespace wagtide
