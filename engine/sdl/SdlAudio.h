#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/audio/Audio.h"
#include "engine/sdl/SoundMixer.h"

namespace engine {

// Samples of any format SDL reads (`format`, `channels`, `rate`) as a clip of 16-bit stereo at
// `outRate`, worked a slice at a time so that only the source and the clip are ever in memory;
// null when SDL cannot convert them (SDL_GetError says why).
std::shared_ptr<SoundClip> ConvertToStereo(SDL_AudioFormat format, int channels, int rate,
                                           const Uint8* data, Uint32 length, int outRate);

// Music and effects on SDL's own audio device, mixed by SoundMixer. Sounds are WAV files of the
// sounds folder named after the sound ("merge" -> merge.wav), decoded with SDL on first use into
// the device's format and kept. Without an audio device the game runs silent: volumes are still
// kept and reported.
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

    bool Available() const { return device_ != 0; }

  private:
    // The sound decoded, or null (logged) when it is missing or cannot be read.
    std::shared_ptr<const SoundClip> Load(std::string_view name, const char* what);
    void Apply();
    static void Fill(void* self, Uint8* stream, int bytes);

    std::filesystem::path soundsDir_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    SoundMixer mixer_;
    float decibels_[3] = {0, 0, 0};
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> effects_;
    std::string musicName_;
    std::shared_ptr<const SoundClip> music_;
};

}  // namespace engine
