/*
 * Makes an object answer taps with the ComingSoon pop-up, giving it a button with press scaling if
 * it has none.
 */
#include "game/ui/popups/ComingSoonTap.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/PressScale.h"
#include "game/ui/popups/PopUpManager.h"

namespace wagtide {

int OfferComingSoon(engine::SceneObject& object, PopUpManager& popUps) {
    auto* button = object.GetComponent<engine::Button>();
    // An existing button keeps its own press feedback, so a second call adds no second PressScale,
    // just another click listener.
    if (button == nullptr) {
        button = object.AddComponent<engine::Button>();
        auto* press = object.AddComponent<PressScale>();
        press->pressedScale = 0.96f;
        button->onPressChanged.AddPersistentListener(
            [press, life = press->Life()](bool pressed) {
                if (life.Alive()) press->SetPressed(pressed);
            });
    }
    return button->onClick.AddListener([target = &popUps, life = popUps.Life()] {
        if (life.Alive()) target->Show(PopUpMessage::ComingSoon);
    });
}

}  // namespace wagtide
