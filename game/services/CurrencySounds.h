#pragma once

namespace wagtide {

// The sounds of currency and experience gains. The audio manager (volumes, settings)
// implements this; without one the gains play nothing.
class CurrencySounds {
  public:
    virtual ~CurrencySounds() = default;
    virtual void PlayCoinIncreaseSound() {}
    virtual void PlayGemIncreaseSound() {}
    virtual void PlayEnergyIncreaseSound() {}
    virtual void PlayExperienceIncreaseSound() {}
};

}  // namespace wagtide
