/*
 * Loops one music clip from the component's start and stops the music when it is destroyed; with
 * no current engine both steps are skipped.
 */
#include "game/scenes/ThemeMusic.h"

#include "engine/app/Engine.h"

namespace wagtide {
namespace {
constexpr const char* kTheme = "music_theme";
}

void ThemeMusic::Start() {
    if (engine::Engine* running = engine::Engine::Current())
        running->GetBackend().Sound().PlayMusic(kTheme, true);
}

void ThemeMusic::OnDestroy() {
    if (engine::Engine* running = engine::Engine::Current())
        running->GetBackend().Sound().StopMusic();
}

}  // namespace wagtide
