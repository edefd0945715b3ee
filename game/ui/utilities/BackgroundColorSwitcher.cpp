/*
 * Paints the background image in a randomly picked option, and leaves it alone when there is no
 * image, option or random source.
 */
#include "game/ui/utilities/BackgroundColorSwitcher.h"

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace wagtide {

void BackgroundColorSwitcher::SwitchColor() {
    if (backgroundImage == nullptr || colorOptions.empty()) return;
    engine::Random* source = random;
    if (source == nullptr) {
        engine::Engine* running = engine::Engine::Current();
        if (running == nullptr) return;
        source = &running->GetRandom();
    }
    // The pick is used as an index: three options give Range(0, 3), whose results must be 0, 1 or
    // 2.
    const int pick = source->Range(0, static_cast<int>(colorOptions.size()));
    backgroundImage->SetColor(colorOptions[static_cast<std::size_t>(pick)].gameColor());
}

}  // namespace wagtide
