#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace wagtide {

// A completion animation made in the scene as one piece: when a node object carries one, it
// plays instead of the node's list of animated objects, and its completion event completes the
// node.
class MapNodePresetAnimation : public engine::Component {
  public:
    // Starts the animation; it must raise onComplete once when it ends.
    std::function<void(MapNodePresetAnimation& self)> play;
    engine::UiEvent<> onComplete;

    void Play() {
        if (play)
            play(*this);
        else
            onComplete.Invoke();
    }
};

}  // namespace wagtide
