#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // movement this frame
    TouchPhase phase = TouchPhase::Began;
};

// Raw input of the current frame: touches (every pointer that is down, and those that lifted this
// frame), the mouse (pointer 0: position, button, wheel), typed text and keys. With multi-touch
// off only the first pointer down counts, for touches and for the UI alike.
class InputState {
  public:
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    bool MousePresent() const { return mousePresent_; }
    void SetMousePresent(bool present) { mousePresent_ = present; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[static_cast<std::size_t>(i)]; }
    const std::vector<Touch>& Touches() const { return touches_; }

    Vec2 MousePosition() const { return mousePosition_; }
    bool MouseButtonHeld() const { return mouseHeld_; }
    bool MouseButtonPressedThisFrame() const { return mousePressed_; }
    bool MouseButtonReleasedThisFrame() const { return mouseReleased_; }
    // Wheel steps this frame, y positive away from the user.
    Vec2 MouseScrollDelta() const { return wheel_; }

    const std::string& TypedText() const { return typed_; }
    bool KeyPressedThisFrame(Key key) const;

    // Whether a backend event passes the multi-touch filter (called once per event, in order).
    bool Accepts(const InputEvent& e);
    // Frame start: lifted touches go, the rest become stationary, per-frame values clear.
    void BeginFrame();
    void Apply(const InputEvent& e);
    void Reset();

  private:
    Touch* Find(int id);

    bool multiTouch_ = false;
    bool mousePresent_ = true;
    int primaryPointer_ = -1;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    bool mouseHeld_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
    Vec2 wheel_;
    std::string typed_;
    std::vector<Key> keys_;
};

// The process-wide input state.
InputState& Input();

}  // namespace engine
