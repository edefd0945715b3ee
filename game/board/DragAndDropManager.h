#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace wagtide {

class DropPanelEventHandler;
class MergeGridManager;
class MergeItemManager;
class MergeItemPanelEventHandler;
class MergeItemPanelManager;
class SelectionManager;

// Turns the pointer events of the board's items and drop targets into board actions: a tap
// selects, a tap on the selected item uses it, a drag carries an Unlocked item to a panel,
// another item, the inventory button or the puppy panel.
class DragAndDropManager : public engine::Component {
  public:
    void SetMergeItemPanelEvents(MergeItemPanelEventHandler* handler);
    void SetMergeItemEvents(MergeItemManager* mergeItem);

    // Pointer event handlers, public so that the scripted driver and tests can raise them the
    // same way the event system does.
    void MergeItemBeginDragEvent(MergeItemManager* mergeItem);
    void SetItemDragged(MergeItemManager* mergeItem, engine::Vec2 pointerDelta);
    void MergeItemDropOnPanelEvent(MergeItemManager* dragged, MergeItemPanelManager* panel);
    void MergeItemDropOnAnotherMergeItemEvent(MergeItemManager* dragged, MergeItemManager* target);
    void MergeItemDropOnDropEvent(MergeItemManager* dragged);
    void MergeItemDropOnPuppyEvent(MergeItemManager* dragged);
    void MergeItemEndDragEvent(MergeItemManager* mergeItem);
    void MergeItemSelectEvent(MergeItemManager* mergeItem);

    // What a drag talks to beyond the board, handed over once (by the main scene's composition
    // root, with the board).
    struct Links {
        // Shows the item picked up (none in a test: nothing is shown).
        SelectionManager* selectionManager = nullptr;
        // The bag's button and the puppy beside the board, where items can be dropped.
        DropPanelEventHandler* inventoryPanelEventHandler = nullptr;
        DropPanelEventHandler* puppyPanelEventHandler = nullptr;
    };

    // Takes the links and listens to drops on the bag's button and on the puppy.
    void Load(const Links& links);

    // Scene references (the board's builder sets them).
    MergeGridManager* mergeGridManager = nullptr;
    engine::Canvas* mergeItemDefaultCanvas = nullptr;
    engine::Canvas* mergeItemDragCanvas = nullptr;

    bool canDrag = false;
    bool successfulDrag = false;
    bool dragInProgress = false;

  private:
    void SetInventoryEvents();
    void SetPuppyEvents();
    bool IsUnlocked(MergeItemManager* mergeItem) const;
    void ScaleTo(MergeItemManager* mergeItem, float scale);

    // Where the dragged item lived before the drag, so that it goes back there.
    engine::SceneObject* dragHomeParent = nullptr;
    int draggedPlacement = 0;
    engine::TweenHandle scaleTween;
    bool inventoryEventsSet = false;
    bool puppyEventsSet = false;
    std::optional<Links> links_;
};

}  // namespace wagtide
