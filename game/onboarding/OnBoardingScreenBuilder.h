#pragma once

namespace engine {
class PictureManifest;
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

class JsonPlayerDataManager;
class OnBoardingManager;

// The onboarding's three panels on the loading scene's reference area: a welcome card, the
// puppy choice (the chosen puppy large with its description over the row of the others) and
// naming the puppy. Hidden until the loading flow finds no puppy in the save. The loading
// panel is shown again once the puppy is chosen.
OnBoardingManager* BuildOnBoarding(engine::SceneObject* area, engine::SceneObject* loadingPanel,
                                   JsonPlayerDataManager& save,
                                   const engine::PictureManifest& pictures, engine::Random& random);

}  // namespace wagtide
