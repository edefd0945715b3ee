/*
 * Counts idle seconds frame by frame and, at the limit, asks the highlight manager for the cursor
 * hint, then starts a new wait whether or not that hint could play.
 */
#include "game/board/hints/IdleHintTimer.h"

#include "engine/input/InputState.h"
#include "game/board/hints/MergeGridHighlightManager.h"

namespace wagtide {

void IdleHintTimer::Tick(float deltaSeconds, bool pointerDown) {
    if (pointerDown || (paused && paused())) {
        Touched();
        return;
    }
    idleFor += deltaSeconds;
    if (idleFor < idleSeconds) return;
    idleFor = 0.0f;
    if (mergeGridHighlightManager) mergeGridHighlightManager->PlayExtraHighlight();
}

void IdleHintTimer::Update(float deltaSeconds) {
    const engine::InputState& input = engine::Input();
    Tick(deltaSeconds, input.TouchCount() > 0 || input.MouseButtonHeld());
}

}  // namespace wagtide
