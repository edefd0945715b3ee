#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A decoded sound: interleaved 16-bit stereo samples at the output's rate.
struct SoundClip {
    std::vector<std::int16_t> samples;
    std::size_t Frames() const { return samples.size() / 2; }
};

// Mixes one music clip (looping or once) and up to kEffectVoices effects into 16-bit stereo
// output. An effect started while every voice plays takes the voice that has played longest.
// The caller keeps it to one thread at a time (the audio device's lock).
class SoundMixer {
  public:
    static constexpr int kEffectVoices = 16;

    void PlayEffect(std::shared_ptr<const SoundClip> clip);
    void PlayMusic(std::shared_ptr<const SoundClip> clip, bool loop);
    void StopMusic() { music_ = {}; }
    // Linear gains in [0, 1].
    void SetGains(float effects, float music) {
        effectsGain_ = effects;
        musicGain_ = music;
    }
    // Fills `frames` stereo frames (2 × frames samples), silence where nothing plays.
    void Mix(std::int16_t* out, std::size_t frames);
    int Playing() const;
    bool MusicPlaying() const { return music_.clip != nullptr; }

  private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        std::size_t at = 0;  // next frame
        std::uint64_t started = 0;
        bool loop = false;
    };
    static void Add(Voice& voice, std::vector<float>& into, float gain, std::size_t frames);

    Voice effects_[kEffectVoices];
    Voice music_;
    std::uint64_t starts_ = 0;
    float effectsGain_ = 1.0f;
    float musicGain_ = 1.0f;
    std::vector<float> buffer_;
};

}  // namespace engine
