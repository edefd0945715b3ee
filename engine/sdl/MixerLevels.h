#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class MixerGroup { Master, Music, Sfx };

// The mixer's volume rules, apart from any sound library: groups are named "Master", "Music" and
// "Sfx" (the game's "MusicVolume" and "SfxVolume" mean the same groups); volumes are decibels,
// at or below the floor silent, above 0 dB held at full gain.
namespace MixerLevels {

std::optional<MixerGroup> GroupNamed(std::string_view name);
// Linear gain in [0, 1] for a volume in decibels; not-a-number is silent.
float GainForDecibels(float decibels);
// The mixer's volume step (0..128) for a linear gain: volumes change in 129 steps.
int MixerStep(float gain);

}  // namespace MixerLevels

}  // namespace engine
