/*
 * Turns one SDL event at a time into engine events appended to the caller's list. Positions are
 * converted to drawable pixels, from window units for the mouse and from fractions for fingers.
 * State kept between calls covers what a single event cannot tell: which slot a finger holds,
 * whether the left button is down, and whether the app is already paused. Mouse events that SDL
 * makes from touches are dropped, so a touch counts once.
 */
#include "engine/sdl/SdlInput.h"

namespace engine {

namespace {

Key KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        // The Android back button arrives as this key and acts like Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_F12:
            return Key::Screenshot;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// Scales by the ratio of drawable to window size: with a 400-unit window and an 800-pixel
// drawable, x = 100 becomes 200. If either size is zero, the factor is 1, which also avoids a
// division by zero.
Vec2 SdlInput::ToDrawable(float windowX, float windowY) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Renderer* renderer = SDL_GetRenderer(window_);
    if (renderer)
        SDL_GetRendererOutputSize(renderer, &dw, &dh);
    else
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const float sx = ww > 0 && dw > 0 ? static_cast<float>(dw) / ww : 1.0f;
    const float sy = wh > 0 && dh > 0 ? static_cast<float>(dh) / wh : 1.0f;
    return {windowX * sx, windowY * sy};
}

// Finds the finger's slot, or with create takes the lowest free one. If fingers A and B hold slots
// 0 and 1 and A lifts, a new finger C gets 0 while B keeps 1, so a pointer's number stays the same
// for the whole touch.
int SdlInput::PointerFor(SDL_FingerID finger, bool create) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingerUsed_[i] && fingers_[i] == finger) return static_cast<int>(i);
    // A move or lift of a finger whose press was not seen yields -1, and Translate() drops it.
    if (!create) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!fingerUsed_[i]) {
            fingers_[i] = finger;
            fingerUsed_[i] = true;
            return static_cast<int>(i);
        }
    // Both vectors grow together, since one index serves both.
    fingers_.push_back(finger);
    fingerUsed_.push_back(true);
    return static_cast<int>(fingers_.size() - 1);
}

// Several SDL events can report the same trip to the background, such as minimised and hidden;
// only the first adds an AppPause.
void SdlInput::Pause(std::vector<InputEvent>& out) {
    if (paused_) return;
    paused_ = true;
    InputEvent e;
    e.type = InputType::AppPause;
    out.push_back(e);
}

void SdlInput::Resume(std::vector<InputEvent>& out) {
    // A window shown at startup was never paused, so it adds no AppResume.
    if (!paused_) return;
    paused_ = false;
    InputEvent e;
    e.type = InputType::AppResume;
    out.push_back(e);
}

// True means the event was recognised, not that something was appended: a second minimise while
// paused returns true and adds nothing.
bool SdlInput::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    InputEvent e;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // Remembered for the window-leave case below, which may have to end the drag itself.
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            e.type = mouseDown_ ? InputType::PointerDown : InputType::PointerUp;
            e.position =
                ToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back(e);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            e.type = InputType::PointerMove;
            e.position =
                ToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            out.push_back(e);
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            e.type = InputType::Wheel;
            // SDL reports a flipped wheel with reversed signs; multiplying by -1 undoes that, so a
            // preciseY of 1 becomes -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.wheel = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            int mx = 0, my = 0;
            // The wheel event is placed at the mouse cursor, which is asked for separately.
            SDL_GetMouseState(&mx, &my);
            e.position = ToDrawable(static_cast<float>(mx), static_cast<float>(my));
            out.push_back(e);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = PointerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            e.type = event.type == SDL_FINGERDOWN ? InputType::PointerDown
                     : event.type == SDL_FINGERUP ? InputType::PointerUp
                                                  : InputType::PointerMove;
            e.pointerId = id;
            // Finger coordinates are fractions of the window, so they are multiplied by the output
            // size directly: 0.5 on a 1080-pixel width gives 540.
            int dw = 0, dh = 0;
            SDL_Renderer* renderer = SDL_GetRenderer(window_);
            if (renderer) SDL_GetRendererOutputSize(renderer, &dw, &dh);
            e.position = {event.tfinger.x * static_cast<float>(dw),
                          event.tfinger.y * static_cast<float>(dh)};
            // Freed after the id was copied into the event, so the PointerUp still names its
            // pointer and the next finger can reuse the slot.
            if (event.type == SDL_FINGERUP) fingerUsed_[static_cast<std::size_t>(id)] = false;
            out.push_back(e);
            return true;
        }
        case SDL_TEXTINPUT:
            e.type = InputType::TextInput;
            e.text = event.text.text;
            out.push_back(e);
            return true;
        case SDL_KEYDOWN:
            e.type = InputType::Key;
            e.key = KeyFor(event.key.keysym.sym);
            // Keys without an engine meaning add nothing; typed characters come as SDL_TEXTINPUT
            // instead.
            if (e.key == Key::Unknown) return false;
            out.push_back(e);
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(out);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            Resume(out);
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Pause(out);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                // A minimised window can come back maximised, so this resumes as well.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    Resume(out);
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    e.type = InputType::Resize;
                    int dw = 0, dh = 0;
                    SDL_Renderer* renderer = SDL_GetRenderer(window_);
                    if (renderer) SDL_GetRendererOutputSize(renderer, &dw, &dh);
                    // A Resize event carries the new drawable size in position.
                    e.position = {static_cast<float>(dw), static_cast<float>(dh)};
                    out.push_back(e);
                    return true;
                }
                case SDL_WINDOWEVENT_LEAVE:
                    // The button was let go outside the window: end the drag there.
                    if (mouseDown_ &&
                        !(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
                        // Cleared so that leaving the window again does not send a second
                        // PointerUp.
                        mouseDown_ = false;
                        e.type = InputType::PointerUp;
                        int mx = 0, my = 0;
                        SDL_GetMouseState(&mx, &my);
                        e.position = ToDrawable(static_cast<float>(mx), static_cast<float>(my));
                        out.push_back(e);
                    }
                    return true;
                default:
                    return false;
            }
        case SDL_QUIT:
            e.type = InputType::Quit;
            out.push_back(e);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
