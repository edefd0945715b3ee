#include "game/services/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

float AudioManager::DecibelsFor(float gain) {
    // The negated comparison also sends NaN to the floor, along with zero and negative gains.
    if (!(gain > 0.0f)) return engine::Audio::kFloorDb;
    // Gains above 1 count as 1, so the result never passes 0 dB. Before the floor is applied, 0.5
    // gives about -6 dB and 0.1 gives -20 dB.
    const float decibels = 20.0f * std::log10(std::min(gain, 1.0f));
    return std::max(decibels, engine::Audio::kFloorDb);
}

void AudioManager::LoadAudio(JsonPlayerData& jsonPlayerData,
                             JsonPlayerDataManager& jsonPlayerDataManager,
                             engine::Slider* musicSlider, engine::Slider* sfxSlider) {
    Unbind();
    jsonPlayerData_ = &jsonPlayerData;
    jsonPlayerDataManager_ = &jsonPlayerDataManager;
    const float music = jsonPlayerData_->BackGroundAudioVolume;
    const float sfx = jsonPlayerData_->SfxAudioVolume;
    ApplyMixer(MIXER_MUSIC, music);
    ApplyMixer(MIXER_SFX, sfx);
    musicSlider_ = musicSlider;
    sfxSlider_ = sfxSlider;
    if (musicSlider != nullptr) {
        musicSlider->SetValueWithoutNotify(music);
        musicListener_ =
            musicSlider->onValueChanged.AddListener([this, alive = Life()](float value) {
                if (alive.Alive()) SetMusicVolume(value);
            });
    }
    if (sfxSlider != nullptr) {
        sfxSlider->SetValueWithoutNotify(sfx);
        sfxListener_ = sfxSlider->onValueChanged.AddListener([this, alive = Life()](float value) {
            if (alive.Alive()) SetSfxVolume(value);
        });
    }
}

void AudioManager::Unbind() {
    if (engine::Slider* slider = musicSlider_.Get())
        slider->onValueChanged.RemoveListener(musicListener_);
    if (engine::Slider* slider = sfxSlider_.Get())
        slider->onValueChanged.RemoveListener(sfxListener_);
    musicSlider_ = nullptr;
    sfxSlider_ = nullptr;
    musicListener_ = sfxListener_ = 0;
}

void AudioManager::OnDestroy() {
    Unbind();
}

void AudioManager::SetMusicVolume(float value) {
    // Clamped first, so the save and the mixer receive the same value.
    value = std::clamp(value, 0.0f, 1.0f);
    if (jsonPlayerDataManager_ != nullptr) jsonPlayerDataManager_->SetMusicVolume(value);
    ApplyMixer(MIXER_MUSIC, value);
}

void AudioManager::SetSfxVolume(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (jsonPlayerDataManager_ != nullptr) jsonPlayerDataManager_->SetSfxVolume(value);
    ApplyMixer(MIXER_SFX, value);
}

void AudioManager::ApplyMixer(std::string_view parameter, float gain) {
    if (audio != nullptr) audio->SetMixerVolume(parameter, DecibelsFor(gain));
}

void AudioManager::PlayMergeSound(int branchItemId) {
    if (mergeSounds.empty()) return;
    const auto last = static_cast<int>(mergeSounds.size()) - 1;
    // With the six default clips, id 9 plays index 5 and a negative id plays index 0.
    PlayEffect(mergeSounds[static_cast<std::size_t>(std::clamp(branchItemId, 0, last))]);
}

void AudioManager::PlaySpawnSound() {
    PlayEffect(itemSpawnSound);
}
void AudioManager::PlayDropSound() {
    PlayEffect(dropOnPanelSound);
}
void AudioManager::PlayCoinIncreaseSound() {
    PlayEffect(coinIncreaseSound);
}
void AudioManager::PlayGemIncreaseSound() {
    PlayEffect(gemIncreaseSound);
}
void AudioManager::PlayEnergyIncreaseSound() {
    PlayEffect(energyIncreaseSound);
}
void AudioManager::PlayExperienceIncreaseSound() {
    PlayEffect(experienceIncreaseSound);
}
void AudioManager::PlayButtonTap() {
    PlayEffect(buttonTapSound);
}

void AudioManager::PlayEffect(std::string_view clip) {
    if (audio != nullptr && !clip.empty()) audio->PlayEffect(clip);
}

}  // namespace wagtide
