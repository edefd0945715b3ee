#pragma once

#include "game/catalogue/Enums.h"
#include "game/catalogue/ParseResult.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

class JsonObjectReader;

// How one puppy is laid out from its part pictures. Sizes are [width, height], positions [x, y].
struct PuppyAssetSetup {
    std::int32_t PuppyId = 0;              // "puppy_id": equals the position
    std::string PuppyDescription;          // "puppy_description"
    std::int32_t PuppyHeadId = 0;          // "puppy_head_id": index into GameData::puppyImages
    std::int32_t PuppyBodyId = 0;          // "puppy_body_id"
    std::int32_t PuppyTailId = 0;          // "puppy_tail_id"
    std::int32_t PuppyEyesId = 0;          // "puppy_eyes_id"
    std::vector<float> PuppyBodySize;      // "puppy_body_size"
    std::vector<float> PuppyBodyPosition;  // "puppy_body_position"
    std::vector<float> PuppyHeadSize;      // "puppy_head_size"
    std::vector<float> PuppyHeadPosition;  // "puppy_head_position"
    std::vector<float> PuppyEyesSize;      // "puppy_eyes_size"
    std::vector<float> PuppyEyesPosition;  // "puppy_eyes_position"
    std::vector<float> PuppyTailSize;      // "puppy_tail_size"
    std::vector<float> PuppyTailPosition;  // "puppy_tail_position"
};

// A branch that quest items are drawn from, with the level range by band of five points.
struct PuppyQuestItemsToGenerate {
    std::int32_t BranchId = 0;                             // "branch_id"
    std::vector<std::int32_t> BranchItemIdMinPer5_Levels;  // "branch_item_id_min_per_5_levels"
    std::vector<std::int32_t> BranchItemIdMaxPer5_Levels;  // "branch_item_id_max_per_5_levels"
};

// Items one puppy quest can ask for: the puppy screen's slots per quest.
inline constexpr std::size_t kPuppyQuestSlots = 3;

// Quest generation rules of one quest type.
struct PuppyInitialQuest {
    wagtide::QuestType QuestType = QuestType::Heart;  // "puppy_quest_type"
    // "puppy_quest_items_to_generate_percentage_supportive_items"
    std::int32_t PuppyQuestItemsToGeneratePercentageSupportiveItems = 0;
    // "puppy_quest_items_to_generate": entries 0 and 1 main branches, from 2 on supportive
    std::vector<wagtide::PuppyQuestItemsToGenerate> PuppyQuestItemsToGenerate;
    // "puppy_initial_quest_items_required": fixed item lists of the first quests
    std::vector<std::vector<std::int32_t>> PuppyInitialQuestItemsRequired;
};

// File "list_puppies".
struct Puppies {
    std::string JsonId;                                 // "jsonID"
    std::int32_t JsonLastUpdate = 0;                    // "jsonLastUpdate"
    std::vector<PuppyInitialQuest> PuppyInitialQuests;  // "puppyInitialQuests"
    std::vector<std::int32_t> PuppiesStartingOptions;   // "puppiesStartingOptions"
    // "puppiesExperienceRewardPerItemBranchIdLevel": entry L for an item of level L
    std::vector<std::int32_t> PuppiesExperienceRewardPerItemBranchIdLevel;
    std::vector<wagtide::PuppyAssetSetup> PuppyAssetSetup;  // "puppyAssetSetup"
};

void ReadJson(JsonObjectReader& reader, wagtide::PuppyAssetSetup& record);
void ReadJson(JsonObjectReader& reader, wagtide::PuppyQuestItemsToGenerate& record);
void ReadJson(JsonObjectReader& reader, PuppyInitialQuest& record);
void ReadJson(JsonObjectReader& reader, Puppies& record);

ParseResult<Puppies> ParsePuppies(std::string_view text,
                                  std::string_view fileName = "list_puppies");

}  // namespace wagtide
