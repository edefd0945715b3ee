#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/sdl/MixerLevels.h"

namespace engine {
namespace fs = std::filesystem;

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
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2,
                          spec_.freq) < 0) {
        Log::Error("cannot convert " + std::string(what) + " " + file.string() + ": " +
                   SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("cannot convert " + std::string(what) + " " + file.string() + ": " +
                   SDL_GetError());
        return nullptr;
    }
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    auto clip = std::make_shared<SoundClip>();
    clip->samples.resize(converted / sizeof(std::int16_t) / 2 * 2);
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * sizeof(std::int16_t));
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
