#pragma once

#include "game/board/BoardSounds.h"
#include "game/progression/CurrencySounds.h"

namespace engine {
class Audio;
}

namespace wagtide {

// The board's and the currencies' sound effects, played as one-shot effects of the platform's
// audio. Stands in for the audio manager (volumes and settings) until that arrives.
class MainSceneSounds : public BoardSounds, public CurrencySounds {
  public:
    explicit MainSceneSounds(engine::Audio& audio) : audio_(audio) {}

    void PlaySpawnSound() override;
    void PlayMergeSound(int level) override;
    void PlayDropSound() override;
    void PlayCoinIncreaseSound() override;
    void PlayGemIncreaseSound() override;
    void PlayEnergyIncreaseSound() override;
    void PlayExperienceIncreaseSound() override;

  private:
    engine::Audio& audio_;
};

}  // namespace wagtide
