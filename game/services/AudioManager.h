#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SingleInstance.h"
#include "game/services/BoardSounds.h"
#include "game/services/CurrencySounds.h"

namespace engine {
class Audio;
class Slider;
}  // namespace engine

namespace wagtide {

class JsonPlayerData;
class JsonPlayerDataManager;

// The music and effect volumes and every one-shot effect of the game. One instance lives for the
// whole run (a later one removes itself); each scene that shows the volume sliders hands them in
// with LoadAudio, which re-binds the instance to that scene's sliders and save API.
class AudioManager : public engine::SingleInstance<AudioManager>,
                     public BoardSounds,
                     public CurrencySounds {
  public:
    // The mixer's two exposed volume parameters.
    static constexpr std::string_view MIXER_MUSIC = "MusicVolume";
    static constexpr std::string_view MIXER_SFX = "SfxVolume";

    // Decibels for a linear gain in 0..1: 20·log10(gain), never below the mixer's floor, which
    // is silent; 0 (and anything below) is the floor.
    static float DecibelsFor(float gain);

    // Scene content: the platform's audio and the clips.
    engine::Audio* audio = nullptr;
    // One clip per merge level; levels past the end reuse the last clip.
    std::vector<std::string> mergeSounds{"merge",   "merge_1", "merge_2",
                                         "merge_3", "merge_4", "merge_5"};
    std::string dropOnPanelSound = "drop";
    std::string itemSpawnSound = "spawn";
    std::string coinIncreaseSound = "coins";
    std::string gemIncreaseSound = "gems";
    std::string energyIncreaseSound = "energy";
    std::string experienceIncreaseSound = "xp";
    std::string buttonTapSound = "button_tap";

    // Takes the scene's save record, save API and sliders (either may be null), applies the
    // saved volumes to the mixer and the sliders, and follows the sliders from then on. A later
    // call (the next scene) lets go of the earlier scene's sliders.
    void LoadAudio(JsonPlayerData& jsonPlayerData, JsonPlayerDataManager& jsonPlayerDataManager,
                   engine::Slider* musicSlider = nullptr, engine::Slider* sfxSlider = nullptr);

    // Store the volume in the save, write it at once and apply it to the mixer.
    void SetMusicVolume(float value);
    void SetSfxVolume(float value);

    void PlayMergeSound(int branchItemId) override;
    void PlaySpawnSound() override;
    void PlayDropSound() override;
    void PlayCoinIncreaseSound() override;
    void PlayGemIncreaseSound() override;
    void PlayEnergyIncreaseSound() override;
    void PlayExperienceIncreaseSound() override;
    void PlayButtonTap();
    // Any other effect of the screens (fanfares), through the same effects volume.
    void PlayEffect(std::string_view clip);

    engine::Slider* MusicSlider() const { return musicSlider_.Get(); }
    engine::Slider* SfxSlider() const { return sfxSlider_.Get(); }

  protected:
    void OnDestroy() override;

  private:
    void Unbind();
    void ApplyMixer(std::string_view parameter, float gain);

    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    engine::Handle<engine::Slider> musicSlider_;
    engine::Handle<engine::Slider> sfxSlider_;
    int musicListener_ = 0;
    int sfxListener_ = 0;
};

}  // namespace wagtide
