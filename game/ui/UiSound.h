#pragma once

#include <string_view>

namespace wagtide {

// Plays a one-shot effect of the running engine's audio (the button taps and fanfares of the
// screens); nothing when no engine runs.
void PlayUiSound(std::string_view effect);

}  // namespace wagtide
