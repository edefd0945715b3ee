#pragma once

#include "engine/core/Math.h"

namespace wagtide {

class MergeItemManager;
class MergeItemPanelEventHandler;

// One panel of the board: holds at most one item.
class MergeItemPanelManager {
  public:
    MergeItemPanelEventHandler* GetMergeItemPanelEventHandler() const {
        return mergeItemPanelEventHandler;
    }
    engine::Vec2 GetMergeItemPanelPosition() const { return position; }
    bool ContainsMergeItem() const { return containsMergeItem; }
    void SetFullPanel(MergeItemManager* mergeItem) {
        mergeItemContained = mergeItem;
        containsMergeItem = mergeItem != nullptr;
    }
    void SetEmptyPanel() {
        mergeItemContained = nullptr;
        containsMergeItem = false;
    }
    MergeItemManager* GetMergeItemContained() const { return mergeItemContained; }

    int itemPanelId = 0;
    bool containsMergeItem = false;
    MergeItemManager* mergeItemContained = nullptr;

    // Scene references.
    MergeItemPanelEventHandler* mergeItemPanelEventHandler = nullptr;
    engine::Vec2 position;
};

}  // namespace wagtide
