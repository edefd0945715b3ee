#pragma once

namespace wagtide {

class MergeItemManager;

// The active puppy's quests take items dropped on the puppy panel (the puppy quest manager
// implements this). Without one no quest takes anything, so the item goes back to its panel.
class BoardQuestHandIn {
  public:
    virtual ~BoardQuestHandIn() = default;
    // True when a quest took the item.
    virtual bool HandInDraggedQuestItemAttempt(MergeItemManager* /*mergeItem*/) { return false; }
};

}  // namespace wagtide
