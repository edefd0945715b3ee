/*
 * Swaps the loading panel for the welcome card and turns a puppy id into its description term,
 * skipping scene references that are not set.
 */
#include "game/onboarding/OnBoardingViewManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LocalizedText.h"
#include "game/catalogue/Puppies.h"

namespace wagtide {

void OnBoardingViewManager::LoadInitialOnBoarding() {
    if (loadingScreen != nullptr) loadingScreen->SetActive(false);
    if (onboardingStart != nullptr) onboardingStart->SetActive(true);
}

void OnBoardingViewManager::SetPuppyText(const Puppies& mergePuppies, int puppyId) {
    if (puppyText == nullptr) {
        engine::Log::Info(" no puppy text to assign");
        return;
    }
    const auto& setups = mergePuppies.PuppyAssetSetup;
    // An id outside the list leaves the previous description showing; with three setups, ids 0 to
    // 2 are accepted.
    if (puppyId < 0 || puppyId >= static_cast<int>(setups.size())) return;
    puppyText->SetTerm("PUPPIES/" + setups[static_cast<std::size_t>(puppyId)].PuppyDescription);
}

}  // namespace wagtide
