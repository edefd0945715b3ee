#include "game/map/MapQuestItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/catalogue/GameData.h"

namespace wagtide {

int UnlockedCountOnBoard(const std::vector<MergeItemInField>& board, int itemId) {
    if (itemId < 0 || static_cast<std::size_t>(itemId) >= board.size()) return 0;
    return static_cast<int>(
        board[static_cast<std::size_t>(itemId)].unlockedMergeItemsInField.size());
}

int TotalAskedFor(const std::vector<MergeItemSum>& required, int itemId) {
    int total = 0;
    for (const MergeItemSum& sum : required)
        if (sum.mergeItemId == itemId) total += sum.total;
    return total;
}

std::vector<MapDetailsPanelMergeItem> RequiredItemList(const std::vector<MergeItemSum>& required,
                                                       const GameData& gameData,
                                                       const std::vector<MergeItemInField>& board) {
    std::vector<MapDetailsPanelMergeItem> list;
    for (const MergeItemSum& sum : required) {
        const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& entry) {
            return entry.MergeItemId == sum.mergeItemId;
        });
        if (listed || sum.total <= 0) continue;
        // Entries naming the same item count together, as the claim counts them.
        const int needed = TotalAskedFor(required, sum.mergeItemId);
        const int owned = std::min(UnlockedCountOnBoard(board, sum.mergeItemId), needed);
        std::string picture;
        if (sum.mergeItemId >= 0 &&
            static_cast<std::size_t>(sum.mergeItemId) < gameData.mergeItemImages.size())
            picture = gameData.mergeItemImages[static_cast<std::size_t>(sum.mergeItemId)];
        list.push_back({picture, sum.mergeItemId,
                        owned >= needed ? MapQuestItemState::PossibleToHandIn
                                        : MapQuestItemState::NotPossibleToHandIn,
                        owned, needed});
    }
    return list;
}

// An empty list gives true, as no entry speaks against it.
bool AllPossibleToHandIn(const std::vector<MapDetailsPanelMergeItem>& list) {
    for (const auto& entry : list) {
        if (entry.QuestItemState != MapQuestItemState::PossibleToHandIn) return false;
    }
    return true;
}

int MapExperienceForLevel(const GameData& gameData, int branchItemId) {
    const auto& table = gameData.map.MapExperienceRewardPerBranchIdLevel;
    if (branchItemId < 0 || static_cast<std::size_t>(branchItemId) >= table.size()) {
        engine::Log::Error("no map experience for item level " + std::to_string(branchItemId));
        return 0;
    }
    return table[static_cast<std::size_t>(branchItemId)];
}

int NodeExperience(const std::vector<MergeItemSum>& required, const GameData& gameData) {
    int total = 0;
    const auto& items = gameData.mergeItems.MergeItemsData;
    for (const MergeItemSum& sum : required) {
        // An unknown item is logged and skipped, and the others still add their experience.
        if (sum.mergeItemId < 0 || static_cast<std::size_t>(sum.mergeItemId) >= items.size()) {
            engine::Log::Error("unknown merge item in map node");
            continue;
        }
        // The table is indexed by the item's BranchItemId, not by its own id. If the entry there
        // is 4, two required copies add 8.
        const int level = items[static_cast<std::size_t>(sum.mergeItemId)].BranchItemId;
        total += sum.total * MapExperienceForLevel(gameData, level);
    }
    return total;
}

}  // namespace wagtide
