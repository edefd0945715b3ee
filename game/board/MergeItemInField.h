#pragma once

#include <vector>

namespace wagtide {

class MergeItemManager;

// The item objects on the board with one catalogue item id, by lock state. Quests, tasks,
// hints and the tutorial count board items through these lists; the last entry of a list is
// the object added most recently.
struct MergeItemInField {
    std::vector<MergeItemManager*> unlockedMergeItemsInField;
    std::vector<MergeItemManager*> cobwebMergeItemsInField;
    std::vector<MergeItemManager*> lockedMergeItemsInField;
};

}  // namespace wagtide
