#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wagtide {

class MergeItemManager;
class MergeItemPanelEventHandler;

// One panel of the board: holds at most one item.
class MergeItemPanelManager : public engine::Component {
  public:
    MergeItemPanelEventHandler* GetMergeItemPanelEventHandler() const {
        return mergeItemPanelEventHandler;
    }
    // The panel's centre in world space.
    engine::Vec2 GetMergeItemPanelPosition() const;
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
};

}  // namespace wagtide
