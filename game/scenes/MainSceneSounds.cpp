/*
 * Forwards each sound call to the audio under a fixed effect name; only the merge sound works its
 * name out, from the level it is given.
 */
#include "game/scenes/MainSceneSounds.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"

namespace wagtide {
namespace {

// Merge sounds rise with the level made: "merge_1" ... "merge_5", then the last one again.
constexpr int kMergeSoundSteps = 5;

}  // namespace

void MainSceneSounds::PlaySpawnSound() {
    audio_.PlayEffect("spawn");
}

void MainSceneSounds::PlayMergeSound(int level) {
    // Level 3 plays merge_3, level 9 plays merge_5, and zero or a negative level plays merge_1, so
    // no step outside 1 to 5 is asked for.
    const int step = std::clamp(level, 1, kMergeSoundSteps);
    audio_.PlayEffect("merge_" + std::to_string(step));
}

void MainSceneSounds::PlayDropSound() {
    audio_.PlayEffect("drop");
}
void MainSceneSounds::PlayCoinIncreaseSound() {
    audio_.PlayEffect("coins");
}
void MainSceneSounds::PlayGemIncreaseSound() {
    audio_.PlayEffect("gems");
}
void MainSceneSounds::PlayEnergyIncreaseSound() {
    audio_.PlayEffect("energy");
}
void MainSceneSounds::PlayExperienceIncreaseSound() {
    audio_.PlayEffect("xp");
}

}  // namespace wagtide
