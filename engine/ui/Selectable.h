#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A control the player can use: it reacts only while interactable, active, enabled, and every
// input group above it is interactable.
class Selectable : public Component {
  public:
    bool interactable = true;
    bool IsInteractable() const;
};

}  // namespace engine
