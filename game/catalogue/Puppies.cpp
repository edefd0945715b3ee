/*
 * Reads the puppies JSON into a Puppies record: quest rules, starting options, experience rewards
 * and the picture layout of each puppy. The overloads follow the nesting of the file, from Puppies
 * down to a quest type and from there to the branches its items are drawn from. ParsePuppies is
 * the entry point and yields the whole record or an error.
 */
#include "game/catalogue/Puppies.h"

#include "game/catalogue/JsonRead.h"

namespace wagtide {

void ReadJson(JsonObjectReader& reader, wagtide::PuppyAssetSetup& record) {
    reader.Read("puppy_id", record.PuppyId);
    reader.Read("puppy_description", record.PuppyDescription);
    reader.Read("puppy_head_id", record.PuppyHeadId);
    reader.Read("puppy_body_id", record.PuppyBodyId);
    reader.Read("puppy_tail_id", record.PuppyTailId);
    reader.Read("puppy_eyes_id", record.PuppyEyesId);
    // From here on, each body part has a size list and a position list of floats. The field type
    // does not fix their length; the two-number shape is a rule of the file.
    reader.Read("puppy_body_size", record.PuppyBodySize);
    reader.Read("puppy_body_position", record.PuppyBodyPosition);
    reader.Read("puppy_head_size", record.PuppyHeadSize);
    reader.Read("puppy_head_position", record.PuppyHeadPosition);
    reader.Read("puppy_eyes_size", record.PuppyEyesSize);
    reader.Read("puppy_eyes_position", record.PuppyEyesPosition);
    reader.Read("puppy_tail_size", record.PuppyTailSize);
    reader.Read("puppy_tail_position", record.PuppyTailPosition);
}

void ReadJson(JsonObjectReader& reader, wagtide::PuppyQuestItemsToGenerate& record) {
    reader.Read("branch_id", record.BranchId);
    // The min and max lists run in parallel: entry k of one and entry k of the other bound the
    // same band, so a band has to be added to both.
    reader.Read("branch_item_id_min_per_5_levels", record.BranchItemIdMinPer5_Levels);
    reader.Read("branch_item_id_max_per_5_levels", record.BranchItemIdMaxPer5_Levels);
}

void ReadJson(JsonObjectReader& reader, PuppyInitialQuest& record) {
    // The field drops the puppy_ prefix of its key, unlike the other fields of this record.
    reader.Read("puppy_quest_type", record.QuestType);
    reader.Read("puppy_quest_items_to_generate_percentage_supportive_items",
                record.PuppyQuestItemsToGeneratePercentageSupportiveItems);
    reader.Read("puppy_quest_items_to_generate", record.PuppyQuestItemsToGenerate);
    reader.Read("puppy_initial_quest_items_required", record.PuppyInitialQuestItemsRequired);
}

void ReadJson(JsonObjectReader& reader, Puppies& record) {
    reader.Read("jsonID", record.JsonId);
    reader.Read("jsonLastUpdate", record.JsonLastUpdate);
    reader.Read("puppyInitialQuests", record.PuppyInitialQuests);
    reader.Read("puppiesStartingOptions", record.PuppiesStartingOptions);
    reader.Read("puppiesExperienceRewardPerItemBranchIdLevel",
                record.PuppiesExperienceRewardPerItemBranchIdLevel);
    reader.Read("puppyAssetSetup", record.PuppyAssetSetup);
}

ParseResult<Puppies> ParsePuppies(std::string_view text, std::string_view fileName) {
    return ParseJsonRecord<Puppies>(text, fileName);
}

}  // namespace wagtide
