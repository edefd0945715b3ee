/*
 * Builds the current frame's input from single events. BeginFrame must come first, as it clears
 * what lasted one frame; each event is then put to Accepts and, if it passes, to Apply. Apply does
 * not filter by itself, and Accepts changes the primary pointer as it answers, so the order of
 * events matters to both.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

InputState& Input() {
    static InputState state;
    return state;
}

bool InputState::KeyPressedThisFrame(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

Touch* InputState::Find(int id) {
    for (Touch& t : touches_) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

bool InputState::Accepts(const InputEvent& e) {
    if (e.type != InputType::PointerDown && e.type != InputType::PointerMove &&
        e.type != InputType::PointerUp)
        return true;
    if (multiTouch_) return true;
    switch (e.type) {
        case InputType::PointerDown:
            // While pointer 3 is the primary, a press of pointer 5 is refused, and so are its
            // moves and its release. The release of 3 sets the primary back to -1, and the next
            // press claims it.
            if (primaryPointer_ >= 0) return e.pointerId == primaryPointer_;
            primaryPointer_ = e.pointerId;
            return true;
        case InputType::PointerUp:
            if (e.pointerId != primaryPointer_) return false;
            primaryPointer_ = -1;
            return true;
        default:  // moves: the primary pointer, or the hovering mouse when nothing is down
            return primaryPointer_ >= 0 ? e.pointerId == primaryPointer_ : e.pointerId == 0;
    }
}

void InputState::BeginFrame() {
    // Lifted touches are removed here rather than in Apply, so that they can still be read during
    // the frame in which they ended.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {0, 0};
    }
    mousePressed_ = false;
    mouseReleased_ = false;
    wheel_ = {0, 0};
    typed_.clear();
    keys_.clear();
}

void InputState::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputType::PointerDown: {
            Touch* t = Find(e.pointerId);
            // A second press of a known id restarts its touch instead of adding a duplicate.
            if (!t) {
                touches_.push_back(Touch{e.pointerId, e.position, {0, 0}, TouchPhase::Began});
            } else {
                *t = Touch{e.pointerId, e.position, {0, 0}, TouchPhase::Began};
            }
            if (e.pointerId == 0) {
                mousePosition_ = e.position;
                mouseHeld_ = true;
                mousePressed_ = true;
            }
            break;
        }
        case InputType::PointerMove: {
            if (Touch* t = Find(e.pointerId)) {
                // Several moves in one frame add up: from x 10 to 15 and then to 22 gives a delta
                // of 12.
                t->delta = t->delta + (e.position - t->position);
                t->position = e.position;
                // A touch that began this frame stays Began even if it moves, so the start of the
                // touch is not lost.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            if (e.pointerId == 0) mousePosition_ = e.position;
            break;
        }
        case InputType::PointerUp: {
            if (Touch* t = Find(e.pointerId)) {
                t->delta = t->delta + (e.position - t->position);
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            if (e.pointerId == 0) {
                mousePosition_ = e.position;
                mouseHeld_ = false;
                // The pressed flag is left alone, so a quick press and release within one frame
                // reports both.
                mouseReleased_ = true;
            }
            break;
        }
        case InputType::Wheel:
            wheel_ = wheel_ + e.wheel;
            // The wheel turns where the mouse is.
            if (e.pointerId == 0) mousePosition_ = e.position;
            break;
        case InputType::TextInput:
            typed_ += e.text;
            break;
        case InputType::Key:
            keys_.push_back(e.key);
            break;
        default:
            break;
    }
}

// Settings go back to their defaults too: multi-touch off and the mouse present.
void InputState::Reset() {
    *this = InputState();
}

}  // namespace engine
