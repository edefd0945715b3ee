#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/sdl/MixerLevels.h"

namespace engine {
namespace fs = std::filesystem;

std::shared_ptr<SoundClip> ConvertToStereo(SDL_AudioFormat format, int channels, int rate,
                                           const Uint8* data, Uint32 length, int outRate) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2, outRate);
    if (!stream) return nullptr;
    auto clip = std::make_shared<SoundClip>();
    const Uint32 frameBytes =
        std::max<Uint32>(1, SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels));
    // The clip's length, as the sound's at the output rate.
    const std::size_t outFrames = static_cast<std::size_t>(length / frameBytes) *
                                  static_cast<std::size_t>(outRate) /
                                  static_cast<std::size_t>(std::max(rate, 1));
    clip->samples.reserve(outFrames * 2);
    std::vector<std::int16_t> slice(8192);
    bool ok = true;
    auto drain = [&] {
        for (;;) {
            const int got = SDL_AudioStreamGet(
                stream, slice.data(), static_cast<int>(slice.size() * sizeof(std::int16_t)));
            if (got < 0) ok = false;
            if (got <= 0) return;
            // Past the sound's own length is only the silence that brings its tail out.
            const std::size_t room = outFrames * 2 - std::min(outFrames * 2, clip->samples.size());
            const std::size_t take =
                std::min(room, static_cast<std::size_t>(got) / sizeof(std::int16_t));
            clip->samples.insert(clip->samples.end(), slice.begin(),
                                 slice.begin() + static_cast<std::ptrdiff_t>(take));
        }
    };
    const Uint32 step = std::max<Uint32>(frameBytes, 16384 / frameBytes * frameBytes);
    for (Uint32 at = 0; ok && at < length; at += step) {
        const int bytes = static_cast<int>(std::min(step, length - at));
        if (SDL_AudioStreamPut(stream, data + at, bytes) != 0) ok = false;
        drain();
    }
    // The resampler keeps back the last few milliseconds even when flushed: silence after the
    // sound brings them out, and the clip is cut to the sound's own length.
    const std::vector<Uint8> silence(step, format == AUDIO_U8 ? 0x80 : 0);
    for (int i = 0; ok && i < 2; ++i) {
        if (SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) != 0)
            ok = false;
        drain();
    }
    if (ok && SDL_AudioStreamFlush(stream) != 0) ok = false;
    drain();
    SDL_FreeAudioStream(stream);
    if (!ok) return nullptr;
    return clip;
}

SdlAudio::SdlAudio(fs::path soundsDir) : soundsDir_(std::move(soundsDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no audio device, playing silent: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    // SDL converts to whatever the hardware takes; the mixer always works in this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
    if (device_ == 0) {
        Log::Error(std::string("no audio device, playing silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Apply();
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                      static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
}

std::shared_ptr<const SoundClip> SdlAudio::Load(std::string_view name, const char* what) {
    const fs::path file = soundsDir_ / (std::string(name) + ".wav");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Error(std::string(what) + " " + std::string(name) + " not found in " +
                   soundsDir_.string() + " (sounds are .wav files)");
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &length)) {
        Log::Error("cannot load " + std::string(what) + " " + file.string() + ": " +
                   SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SoundClip> clip =
        ConvertToStereo(spec.format, spec.channels, spec.freq, data, length, spec_.freq);
    SDL_FreeWAV(data);
    if (!clip) {
        Log::Error("cannot convert " + std::string(what) + " " + file.string() + ": " +
                   SDL_GetError());
        return nullptr;
    }
    return clip;
}

void SdlAudio::PlayEffect(std::string_view name) {
    if (device_ == 0) return;
    auto it = effects_.find(name);
    if (it == effects_.end()) it = effects_.emplace(std::string(name), Load(name, "sound")).first;
    if (!it->second) return;
    SDL_LockAudioDevice(device_);
    mixer_.PlayEffect(it->second);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
    if (device_ == 0) return;
    if (name != musicName_) {
        musicName_ = name;
        std::shared_ptr<const SoundClip> next = Load(name, "music");
        SDL_LockAudioDevice(device_);
        mixer_.StopMusic();
        SDL_UnlockAudioDevice(device_);
        music_ = std::move(next);
    }
    SDL_LockAudioDevice(device_);
    mixer_.PlayMusic(music_, loop);
    SDL_UnlockAudioDevice(device_);
    Apply();
}

void SdlAudio::StopMusic() {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.StopMusic();
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::SetMixerVolume(std::string_view group, float decibels) {
    auto which = MixerLevels::GroupNamed(group);
    if (!which) {
        Log::Error("unknown mixer group " + std::string(group));
        return;
    }
    decibels_[static_cast<int>(*which)] = decibels;
    Apply();
}

float SdlAudio::MixerVolume(std::string_view group) const {
    auto which = MixerLevels::GroupNamed(group);
    return which ? decibels_[static_cast<int>(*which)] : kFloorDb;
}

void SdlAudio::Apply() {
    if (device_ == 0) return;
    const float master = MixerLevels::GainForDecibels(decibels_[0]);
    auto stepped = [](float gain) { return MixerLevels::MixerStep(gain) / 128.0f; };
    SDL_LockAudioDevice(device_);
    mixer_.SetGains(stepped(master * MixerLevels::GainForDecibels(decibels_[2])),
                    stepped(master * MixerLevels::GainForDecibels(decibels_[1])));
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
