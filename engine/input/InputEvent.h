#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class InputType {
    PointerDown,  // a touch or the mouse's left button goes down
    PointerMove,
    PointerUp,
    Wheel,
    TextInput,  // typed text for a focused input field
    Key,        // a key press (see Key)
    AppPause,   // the app goes to the background (pause(true), focus(false))
    AppResume,  // the app comes back (pause(false), focus(true))
    Quit,
    Resize,
};

enum class Key { Unknown, Escape, Backspace, Enter, Left, Right, Screenshot };

// One input event from a backend, in screen pixels.
struct InputEvent {
    InputType type = InputType::PointerMove;
    int pointerId = 0;  // 0 is the mouse or the first finger
    Vec2 position;
    Vec2 wheel;  // wheel steps, y positive away from the user; position is the pointer
    std::string text;
    Key key = Key::Unknown;
};

}  // namespace engine
