#pragma once

#include "engine/scene/Component.h"

#include <vector>

#include "engine/tween/Tween.h"
#include "game/board/MergeItemInField.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class DragAndDropManager;
class GameData;
class MergeItemManager;
class JsonPlayerData;

// The merge hints: one pair of board items that could merge pulses. A pair of an item id that
// is not the highest of its branch is two Unlocked items of that id, or an Unlocked and a
// Cobweb one (an Unlocked item merges onto a Cobweb one). The manager keeps a stack of ids that
// had a pair when they were last looked at; the last id is looked at first and is dropped only
// when its pair has gone by the time it is looked at again. When one of the pulsing pair leaves
// the board or changes, the next pair pulses.
//
// The cursor hint (PlayExtraHighlight) sends a pointing hand from one item of the pair to the
// other; the idle hint timer plays it after the player has left the board alone for a while.
class MergeGridHighlightManager : public engine::Component {
  public:
    virtual ~MergeGridHighlightManager() = default;
    // From the board when it has loaded: finds every id with a pair and shows one.
    virtual void LoadMergeGridHighlightData(GameData* gameData,
                                            std::vector<MergeItemInField>* mergeItemsInField,
                                            JsonPlayerData* jsonPlayerData,
                                            DragAndDropManager* dragAndDropManager);
    // From the board when an item joined its index.
    virtual void AddHighlightPossibility(int mergeItemId);
    // From the board when an item leaves it or changes.
    virtual void MergeItemRemoved(MergeItemManager* mergeItem);
    // The cursor hint; true when it started.
    bool PlayExtraHighlight();
    void SetCursorState(bool shown);

    bool HasPair(int mergeItemId) const;
    bool IsHighestOfBranch(int mergeItemId) const;

    // Scene references.
    engine::SceneObject* highlightCursor = nullptr;

    std::vector<int> highlightPossibilities;
    MergeItemManager* firstHighlightedMergeItem = nullptr;
    MergeItemManager* secondHighlightedMergeItem = nullptr;
    bool highlightCurrentlyActive = false;
    bool cursorShown = false;
    // Where the cursor hint starts and ends (board items), for tests and the driver.
    MergeItemManager* cursorFrom = nullptr;
    MergeItemManager* cursorTo = nullptr;

  protected:
    void OnDestroy() override;

  private:
    void SetInitialHighlightDataLoad();
    void HighlightNewMergeItems();
    void RemoveHighlightsAndCheckWhetherToHighlightNew();
    const MergeItemInField* Field(int mergeItemId) const;

    GameData* gameData = nullptr;
    JsonPlayerData* jsonPlayerData = nullptr;
    DragAndDropManager* dragAndDropManager = nullptr;
    std::vector<MergeItemInField>* mergeItemsInField = nullptr;
    engine::Sequence cursorSequence;
};

}  // namespace wagtide
