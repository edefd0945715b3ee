#pragma once

#include "engine/scene/Component.h"

#include <vector>

#include "game/board/MergeItemInField.h"

namespace wagtide {

class DragAndDropManager;
class GameData;
class MergeItemManager;
class JsonPlayerData;

// The merge hints: which pair of board items pulses. The board calls these three operations;
// the hints themselves (the pair stack, the pulse, the cursor) come with their own work, and
// until then this manager shows no hints.
class MergeGridHighlightManager : public engine::Component {
  public:
    virtual ~MergeGridHighlightManager() = default;
    virtual void LoadMergeGridHighlightData(GameData* /*gameData*/,
                                            std::vector<MergeItemInField>* /*mergeItemsInField*/,
                                            JsonPlayerData* /*jsonPlayerData*/,
                                            DragAndDropManager* /*dragAndDropManager*/) {}
    virtual void AddHighlightPossibility(int /*mergeItemId*/) {}
    virtual void MergeItemRemoved(MergeItemManager* /*mergeItem*/) {}
};

}  // namespace wagtide
