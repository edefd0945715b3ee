/*
 * Sends an effect to one output at most; the early return keeps it from sounding on both manager
 * and backend.
 */
#include "game/ui/UiSound.h"

#include "engine/app/Engine.h"
#include "game/services/AudioManager.h"

namespace wagtide {

void PlayUiSound(std::string_view effect) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayEffect(effect);
        return;
    }
    if (engine::Engine* running = engine::Engine::Current())
        running->GetBackend().Sound().PlayEffect(effect);
}

}  // namespace wagtide
