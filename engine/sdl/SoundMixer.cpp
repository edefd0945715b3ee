#include "engine/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SoundMixer::PlayEffect(std::shared_ptr<const SoundClip> clip) {
    if (!clip || clip->Frames() == 0) return;
    Voice* voice = &effects_[0];
    for (Voice& v : effects_) {
        if (!v.clip) {
            voice = &v;
            break;
        }
        if (v.started < voice->started) voice = &v;
    }
    *voice = {std::move(clip), 0, ++starts_, false};
}

void SoundMixer::PlayMusic(std::shared_ptr<const SoundClip> clip, bool loop) {
    if (!clip || clip->Frames() == 0) {
        music_ = {};
        return;
    }
    music_ = {std::move(clip), 0, ++starts_, loop};
}

int SoundMixer::Playing() const {
    int n = 0;
    for (const Voice& v : effects_) n += v.clip ? 1 : 0;
    return n;
}

void SoundMixer::Add(Voice& voice, std::vector<float>& into, float gain, std::size_t frames) {
    std::size_t done = 0;
    while (voice.clip && done < frames) {
        const std::vector<std::int16_t>& samples = voice.clip->samples;
        const std::size_t count = std::min(frames - done, voice.clip->Frames() - voice.at);
        const std::int16_t* from = samples.data() + voice.at * 2;
        float* to = into.data() + done * 2;
        if (gain > 0.0f)
            for (std::size_t i = 0; i < count * 2; ++i) to[i] += from[i] * gain;
        done += count;
        voice.at += count;
        if (voice.at >= voice.clip->Frames()) {
            if (voice.loop)
                voice.at = 0;
            else
                voice = {};
        }
    }
}

void SoundMixer::Mix(std::int16_t* out, std::size_t frames) {
    buffer_.assign(frames * 2, 0.0f);
    Add(music_, buffer_, musicGain_, frames);
    for (Voice& v : effects_) Add(v, buffer_, effectsGain_, frames);
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(buffer_[i]), -32768L, 32767L));
}

}  // namespace engine
