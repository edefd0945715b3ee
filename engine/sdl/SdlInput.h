#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Translates SDL events into the engine's input events, in drawable pixels: the mouse acts as
// the first touch (left button), real touches become pointers by finger, the wheel scrolls,
// typed text goes to input fields, and going to the background (minimised, or the mobile app
// leaving the foreground) pauses the app once until it comes back.
class SdlInput {
  public:
    explicit SdlInput(SDL_Window* window) : window_(window) {}

    // Appends the engine events for one SDL event; false when the event is not an input event.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    bool Paused() const { return paused_; }

  private:
    Vec2 ToDrawable(float windowX, float windowY) const;
    int PointerFor(SDL_FingerID finger, bool create);
    void Pause(std::vector<InputEvent>& out);
    void Resume(std::vector<InputEvent>& out);

    SDL_Window* window_;
    bool mouseDown_ = false;
    bool paused_ = false;
    // Fingers by slot: slot i is pointer i. Slot 0 is shared with the mouse.
    std::vector<SDL_FingerID> fingers_;
    std::vector<bool> fingerUsed_;
};

}  // namespace engine
