#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

#include "game/board/MergeItemInField.h"

namespace wagtide {

class DragAndDropManager;
class GameData;
class JsonPlayerDataManager;
class MergeItemManager;
class MergeItemPanelManager;
class JsonPlayerData;

// Builds the board's item objects from the save at load: one object per slot of the board
// list, active ones on their panels, free ones hidden on the free lists.
class MergeGridLoader : public engine::Component {
  public:
    // Makes one item object from the template under the item parent.
    using MergeItemFactory = std::function<MergeItemManager*()>;

    void LoadMergeGrid(JsonPlayerData* jsonPlayerData, JsonPlayerDataManager* jsonPlayerDataManager,
                       GameData* gameData, DragAndDropManager* dragAndDropManager,
                       const std::vector<MergeItemPanelManager*>& mergeItemPanels,
                       std::vector<MergeItemManager*>& mergeItems,
                       std::vector<MergeItemManager*>& inactiveMergeItems,
                       std::vector<int>& inactivePlayerDataMergeItems,
                       std::vector<MergeItemInField>& mergeItemsInField);

    // Scene reference: the item template, instantiated under its parent.
    MergeItemFactory mergeItem;
};

}  // namespace wagtide
