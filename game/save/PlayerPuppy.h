/*
 * Saved state of one puppy, which owns its quests, which in turn own their required items. All
 * three are plain values, so copying or comparing a puppy covers the whole tree.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/save/SaveEnums.h"

namespace wagtide {

class PuppyQuestItem {
  public:
    int questItemIdRequired = 0;
    int questItemIdTotalRequired = 0;
    bool questItemHighlightedBefore = false;
    bool questItemAcquired = false;

    bool operator==(const PuppyQuestItem&) const = default;
};

class PuppyQuest {
  public:
    // The namespace is needed because the member hides the enum of the same name.
    wagtide::QuestType QuestType = wagtide::QuestType::Heart;
    // The quest is done and no new one has been set.
    bool puppyQuestTypeAchieved = false;
    // Starts absent, not empty; check it before use.
    std::optional<std::vector<PuppyQuestItem>> puppyQuestItems;

    bool operator==(const PuppyQuest&) const = default;
};

class PlayerPuppy {
  public:
    int puppyId = 0;
    PuppyType puppyType = PuppyType::Career;
    std::optional<std::string> puppyName;
    int puppyLevel = 0;
    int puppyCurrentHeartPoints = 0;
    int puppyCurrentMindPoints = 0;
    int puppyCurrentBodyPoints = 0;
    int puppyExperiencePoints = 0;
    // Also absent at first, so a new puppy has no flags to index.
    std::optional<std::vector<bool>> puppyRewardClaimed;
    // Heart, Mind, Body.
    std::optional<std::vector<PuppyQuest>> puppyQuests;

    bool operator==(const PlayerPuppy&) const = default;
};

}  // namespace wagtide
