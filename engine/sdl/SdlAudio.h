#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SDL2/SDL_mixer.h>

#include "engine/audio/Audio.h"

namespace engine {

// Music and effects through SDL_mixer. Sounds are files of the sounds folder named after the
// sound ("merge" -> merge.wav, or .ogg), loaded on first use and kept. Without an audio device
// the game runs silent: volumes are still kept and reported.
class SdlAudio final : public Audio {
  public:
    explicit SdlAudio(std::filesystem::path soundsDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayMusic(std::string_view name, bool loop) override;
    void StopMusic() override;
    void PlayEffect(std::string_view name) override;
    void SetMixerVolume(std::string_view group, float decibels) override;
    float MixerVolume(std::string_view group) const override;

    bool Available() const { return open_; }

  private:
    std::filesystem::path FileFor(std::string_view name) const;
    void Apply();

    std::filesystem::path soundsDir_;
    bool open_ = false;
    float decibels_[3] = {0, 0, 0};
    std::map<std::string, Mix_Chunk*, std::less<>> effects_;
    Mix_Music* music_ = nullptr;
    std::string musicName_;
};

}  // namespace engine
