#pragma once

#include <string_view>

namespace engine {

// Music, one-shot effects and named mixer volumes ("Master", "Music", "Sfx") in decibels.
// Volumes at or below the floor are silent.
class Audio {
  public:
    static constexpr float kFloorDb = -80.0f;

    virtual ~Audio() = default;
    virtual void PlayMusic(std::string_view name, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PlayEffect(std::string_view name) = 0;
    virtual void SetMixerVolume(std::string_view group, float decibels) = 0;
    virtual float MixerVolume(std::string_view group) const = 0;
};

}  // namespace engine
