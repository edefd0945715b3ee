/*
 * Adds a click listener to the button on the same object that hands UrlToOpen to a device.
 */
#include "game/ui/utilities/OpenUrlOnButtonClick.h"

#include "engine/app/Engine.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace wagtide {

void OpenUrlOnButtonClick::OnFirstEnable() {
    auto* button = Object().GetComponent<engine::Button>();
    if (button == nullptr) return;
    // URL and device are read at the click, so both may be set after this runs. The life token
    // guards the captured this.
    button->onClick.AddListener([this, life = Life()] {
        if (!life.Alive() || UrlToOpen.empty()) return;
        engine::Device* target = device;
        if (target == nullptr) {
            engine::Engine* running = engine::Engine::Current();
            if (running == nullptr) return;
            target = &running->GetBackend().Platform();
        }
        target->OpenUrl(UrlToOpen);
    });
}

}  // namespace wagtide
