#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/ui/UiBadge.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class GameData;
class ReadyToSpawnManager;

// Names the scripted driver and tests find the ready-to-spawn button by. The slot is always
// drawn and always a valid target: a tap with an empty queue does nothing. The item in it is
// shown while an item waits.
namespace ReadyToSpawnNames {
inline constexpr const char* kReadyToSpawnButton = "ReadyToSpawnButton";
inline constexpr const char* kReadyToSpawnItem = "ReadyToSpawnItem";
}  // namespace ReadyToSpawnNames

// Shows on the ready-to-spawn button how many items wait when more than the one it shows do.
class WaitingItemsCount : public engine::Component {
  public:
    GameData* gameData = nullptr;
    BadgeView badge;

  protected:
    void Update(float deltaSeconds) override;
};

// The ready-to-spawn button (`diameter` wide) at `at` in `band`, over an empty slot that stays
// when nothing waits, centred in the band's height. Returns its manager (the button's own
// builder makes the manager and its view).
ReadyToSpawnManager* BuildReadyToSpawnSlot(engine::SceneObject* band, engine::Vec2 at,
                                           float diameter, GameData& gameData);

}  // namespace wagtide
