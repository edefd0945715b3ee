#pragma once

#include <string_view>

namespace wagtide {

// Plays a one-shot effect (the button taps and fanfares of the screens) through the audio
// manager, so the effects volume applies; before there is one (the kit's demo), straight on the
// running engine's audio; nothing when no engine runs.
void PlayUiSound(std::string_view effect);

}  // namespace wagtide
