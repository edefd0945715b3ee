#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace wagtide {

class DragAndDropManager;
class MergeGridHighlightManager;

// Plays the cursor hint when the player has not touched the screen for `idleSeconds`, and
// again after each further `idleSeconds` without a touch. Any touch or mouse press starts the
// wait over, so the hand never moves while the player is busy; so does a screen or message
// above the board (`paused`), where a hand over the board would point at nothing usable.
class IdleHintTimer : public engine::Component {
  public:
    MergeGridHighlightManager* mergeGridHighlightManager = nullptr;
    float idleSeconds = 8.0f;
    float idleFor = 0.0f;
    // True while something covers the board.
    std::function<bool()> paused;

    // The player touched the screen.
    void Touched() { idleFor = 0.0f; }
    // Advances the wait; public so that tests step it without frames.
    void Tick(float deltaSeconds, bool pointerDown);

  protected:
    void Update(float deltaSeconds) override;
};

}  // namespace wagtide
