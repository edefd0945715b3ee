#pragma once

#include "engine/scene/Component.h"
#include "game/ui/UiBadge.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class DropPanelEventHandler;
class GameData;
class ReadyToSpawnManager;

// Shows on the ready-to-spawn button how many items wait when more than the one it shows do.
class WaitingItemsCount : public engine::Component {
  public:
    GameData* gameData = nullptr;
    BadgeView badge;

  protected:
    void Update(float deltaSeconds) override;
};

// The ready-to-spawn button right of the puppy, over an empty slot that stays when nothing
// waits, centred in the height of `band`. Returns its manager (the button's own builder makes
// the manager and its view).
ReadyToSpawnManager* BuildReadyToSpawnSlot(engine::SceneObject* band, GameData& gameData);

// The inventory button left of the puppy, a drop target for board items (a drop parks the item
// in the bag once the bag is open), centred in the height of `band`.
// Returns its drop receiver.
DropPanelEventHandler* BuildInventoryButton(engine::SceneObject* band);

}  // namespace wagtide
