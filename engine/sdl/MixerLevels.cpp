/*
 * Maps group names to mixer groups and decibels to gains and volume steps, without keeping state.
 */
#include "engine/sdl/MixerLevels.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine::MixerLevels {

std::optional<MixerGroup> GroupNamed(std::string_view name) {
    if (name == "Master" || name == "MasterVolume") return MixerGroup::Master;
    if (name == "Music" || name == "MusicVolume") return MixerGroup::Music;
    if (name == "Sfx" || name == "SfxVolume") return MixerGroup::Sfx;
    return std::nullopt;
}

float GainForDecibels(float decibels) {
    // Not-a-number needs its own test, as it fails both comparisons.
    if (std::isnan(decibels) || decibels <= Audio::kFloorDb) return 0.0f;
    if (decibels >= 0.0f) return 1.0f;
    // For example, -20 dB gives 0.1, which MixerStep rounds to 13.
    return std::pow(10.0f, decibels / 20.0f);
}

int MixerStep(float gain) {
    return std::clamp(static_cast<int>(std::lround(gain * 128.0f)), 0, 128);
}

}  // namespace engine::MixerLevels
