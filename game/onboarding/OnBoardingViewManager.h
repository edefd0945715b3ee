#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LocalizedText;
class SceneObject;
}  // namespace engine

namespace wagtide {

class Puppies;

// Switches the loading scene from its loading panel to the first onboarding panel and shows the
// chosen puppy's description.
class OnBoardingViewManager : public engine::Component {
  public:
    engine::LocalizedText* puppyText = nullptr;
    engine::SceneObject* onboardingStart = nullptr;
    engine::SceneObject* loadingScreen = nullptr;

    void LoadInitialOnBoarding();
    // The description's term is "PUPPIES/" + the puppy's description name.
    void SetPuppyText(const Puppies& mergePuppies, int puppyId);
};

}  // namespace wagtide
