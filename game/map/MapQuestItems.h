#pragma once

#include <string>
#include <vector>

#include "game/board/MergeItemInField.h"
#include "game/map/MapTypes.h"

namespace wagtide {

class GameData;

// The state of one required-item slot (the same numbers as the puppy's quest slots).
enum class MapQuestItemState { HandedIn = 0, PossibleToHandIn = 1, NotPossibleToHandIn = 2 };

// One required item as the details panel and the tasks rows show it: its picture, whether the
// board holds every copy asked for, and "owned / needed".
struct MapDetailsPanelMergeItem {
    std::string MergeItemImage;
    int MergeItemId = 0;
    MapQuestItemState QuestItemState = MapQuestItemState::NotPossibleToHandIn;
    // Unlocked copies on the board, at most Needed; the copies the node asks for.
    int Owned = 0;
    int Needed = 0;
};

// How many unlocked copies of the item lie on the board.
int UnlockedCountOnBoard(const std::vector<MergeItemInField>& board, int itemId);
// The copies of the item the entries ask for together (a list may name one item twice).
int TotalAskedFor(const std::vector<MergeItemSum>& required, int itemId);

// The node's required items, one entry per item in requirement order (entries naming one item
// twice count together); an item is possible to hand in when the board holds all its copies.
std::vector<MapDetailsPanelMergeItem> RequiredItemList(const std::vector<MergeItemSum>& required,
                                                       const GameData& gameData,
                                                       const std::vector<MergeItemInField>& board);

// True when every entry can be handed in (also for an empty list).
bool AllPossibleToHandIn(const std::vector<MapDetailsPanelMergeItem>& list);

// Experience of a node: per required copy, the map's experience table at the item's level.
int NodeExperience(const std::vector<MergeItemSum>& required, const GameData& gameData);

// The table entry for an item level; 0 (logged) outside the table.
int MapExperienceForLevel(const GameData& gameData, int branchItemId);

}  // namespace wagtide
