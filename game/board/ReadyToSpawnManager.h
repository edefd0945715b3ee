#pragma once

#include <optional>

#include "engine/scene/Component.h"

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class GameData;
class JsonPlayerDataManager;
class MergeGridManager;
class MergeItemAnimationManager;
class ReadyToSpawnViewManager;
class JsonPlayerData;
struct PlayerDataMergeItem;

// Items from outside the board (rewards, purchases, items pushed off their panel) wait here,
// first in first out, in a queue kept in the save. The button beside the board shows the first
// one; tapping it places that item on the first empty panel.
class ReadyToSpawnManager : public engine::Component {
  public:
    // What the queue talks to, handed over once (by the main scene's composition root, after
    // the board has loaded).
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        // Where the queue's items go (none: they stay queued).
        MergeGridManager* mergeGridManager = nullptr;
    };

    // Takes the links and shows the first queued item.
    void LoadReadyToSpawnQueue(const Links& links);
    // Appends a copy of the record; always true.
    bool AddMergeItemToReadyToSpawn(const PlayerDataMergeItem& record);
    // Where items fly to and from: the button's place on screen.
    engine::Vec2 GetReadyToSpawnPosition() const;
    // A reward that flies in: its picture flies from `from` to the button (when there are
    // flights), then the item joins the queue.
    void AddFlyingReward(const PlayerDataMergeItem& record, engine::Vec2 from,
                         MergeItemAnimationManager* flights, float seconds);
    // Bound to the button.
    void AddReadyToSpawnItemToGrid();

    // Scene references.
    ReadyToSpawnViewManager* readyToSpawnViewManager = nullptr;
    engine::SceneObject* readyToSpawnInitialPositionForAnimation = nullptr;

  private:
    void LoadNextItem();
    // Unknown item ids (content that lost an item since the save was written) leave the queue
    // with a log line, as unknown board items leave the board.
    void DropUnknownItems();

    std::optional<Links> links_;
};

}  // namespace wagtide
