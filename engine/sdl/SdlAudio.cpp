/*
 * Opens the audio device once and plays sounds by name on it, turning names into files and group
 * volumes into mixer steps. When the device fails to open, open_ stays false and play calls return
 * at once, while volumes can still be set and read. Effects stay cached until destruction, but
 * just one music track is held at a time.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/MixerLevels.h"

namespace engine {
namespace fs = std::filesystem;

SdlAudio::SdlAudio(fs::path soundsDir) : soundsDir_(std::move(soundsDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no audio device, playing silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(std::string("no audio device, playing silent: ") + Mix_GetError());
        // Undone here because the destructor returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
    Apply();
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops and the sounds are freed while the mixer is still open; Mix_CloseAudio has to
    // come after them.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

fs::path SdlAudio::FileFor(std::string_view name) const {
    for (const char* extension : {".wav", ".ogg"}) {
        fs::path candidate = soundsDir_ / (std::string(name) + extension);
        // With an error_code, an unreadable path counts as not found instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

void SdlAudio::PlayEffect(std::string_view name) {
    if (!open_) return;
    auto it = effects_.find(name);
    if (it == effects_.end()) {
        // A null chunk is cached too, so a missing or broken effect is searched for and logged
        // once.
        Mix_Chunk* chunk = nullptr;
        const fs::path file = FileFor(name);
        if (file.empty())
            Log::Error("sound " + std::string(name) + " not found in " + soundsDir_.string());
        else if (!(chunk = Mix_LoadWAV(file.string().c_str())))
            Log::Error("cannot load sound " + file.string() + ": " + Mix_GetError());
        it = effects_.emplace(std::string(name), chunk).first;
    }
    if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
    if (!open_) return;
    // The name is stored before loading, so a failed track is not retried while the same name
    // keeps being asked for. Asking for a loaded track again restarts it.
    if (name != musicName_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicName_ = name;
        const fs::path file = FileFor(name);
        if (file.empty())
            Log::Error("music " + musicName_ + " not found in " + soundsDir_.string());
        else if (!(music_ = Mix_LoadMUS(file.string().c_str())))
            Log::Error("cannot load music " + file.string() + ": " + Mix_GetError());
    }
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
    Apply();
}

void SdlAudio::StopMusic() {
    if (open_) Mix_HaltMusic();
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
    if (!open_) return;
    // Slot 0 scales both others: its gain is multiplied with slot 2 for the effect channels and
    // slot 1 for music.
    const float master = MixerLevels::GainForDecibels(decibels_[0]);
    Mix_Volume(-1, MixerLevels::MixerStep(master * MixerLevels::GainForDecibels(decibels_[2])));
    Mix_VolumeMusic(MixerLevels::MixerStep(master * MixerLevels::GainForDecibels(decibels_[1])));
}

}  // namespace engine
