/*
 * Turns pointer events into click and press events, with pressed_ keeping the true and false
 * reports of onPressChanged in alternation.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    onPressChanged.Invoke(true);
}

void Button::OnPointerUp(PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    onPressChanged.Invoke(false);
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

// A button disabled while held reports the release itself, so press feedback does not stay on.
void Button::OnDisable() {
    if (pressed_) {
        pressed_ = false;
        onPressChanged.Invoke(false);
    }
}

}  // namespace engine
