#include "game/ui/UiSound.h"

#include "engine/app/Engine.h"

namespace wagtide {

void PlayUiSound(std::string_view effect) {
    if (engine::Engine* running = engine::Engine::Current())
        running->GetBackend().Sound().PlayEffect(effect);
}

}  // namespace wagtide
