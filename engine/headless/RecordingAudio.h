/*
 * Lets a test check sound by reading back what the engine asked for: music is a single current
 * state that each call replaces, while effects pile up until Clear.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// Audio that plays nothing and records what would have played.
class RecordingAudio final : public Audio {
  public:
    void PlayMusic(std::string_view name, bool loop) override;
    void StopMusic() override;
    void PlayEffect(std::string_view name) override;
    void SetMixerVolume(std::string_view group, float decibels) override;
    float MixerVolume(std::string_view group) const override;

    const std::vector<std::string>& Effects() const { return effects_; }
    int EffectCount(std::string_view name) const;
    const std::string& Music() const { return music_; }  // empty when stopped
    bool MusicLoops() const { return musicLoops_; }
    void Clear();

  private:
    // In play order, with repeats kept, since EffectCount counts them.
    std::vector<std::string> effects_;
    std::string music_;
    bool musicLoops_ = false;
    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, float, std::less<>> volumes_;
};

}  // namespace engine
