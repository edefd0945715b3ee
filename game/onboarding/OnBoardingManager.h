#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/Puppies.h"

namespace engine {
class InputField;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BaseUrls;
class JsonPlayerDataManager;
class JsonStringFromFile;
class OnBoardingViewManager;
class OnboardingPuppySelectManager;
class PuppyAnimationManager;

// The first run's puppy choice: a row of starter puppies from the puppy catalogue, the chosen one
// shown large with its description, a confirmation panel that takes its name, and then the
// puppy joins the save as the player's own and the loading flow goes on to the board. Nothing
// is written before the last control; leaving earlier brings the choice back at the next start.
class OnBoardingManager : public engine::Component {
  public:
    // Raised once the chosen puppy has joined the save: the loading flow goes on to the board.
    engine::Signal<> onboardingCompleted;
    // The option template: a puppy view with its own button and border under the row.
    using PuppyOptionPrefab = std::function<PuppyAnimationManager*(engine::SceneObject* parent)>;

    // Scene references.
    OnBoardingViewManager* onBoardingViewManager = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    PuppyAnimationManager* mainPuppyAnimationManager = nullptr;
    engine::InputField* puppyNameInput = nullptr;
    engine::SceneObject* puppySelectOptionsParent = nullptr;
    PuppyOptionPrefab puppySelectButton;
    engine::SceneObject* puppySelectContent = nullptr;
    float rowCellWidth = 300;
    float rowSpacing = 30;
    engine::SceneObject* onboarding2 = nullptr;
    engine::SceneObject* onboarding3 = nullptr;
    PuppyAnimationManager* onboarding3Puppy = nullptr;
    // The five part pictures of each starter puppy, by picture set id.
    std::vector<PuppyAsset> puppyAssetImages;

    // Run-time state.
    Puppies puppies;
    std::vector<engine::SceneObject*> puppyOptions;
    OnboardingPuppySelectManager* currentPuppyChosen = nullptr;
    PuppyAnimationManager* currentPuppyAnimationManagerChosen = nullptr;

    // The loading flow found no puppy: shows the first panel and builds the row.
    void LoadOnBoarding(const BaseUrls& baseUrlsToUse,
                        const JsonStringFromFile& jsonStringFromFileToUse);
    void LoadPuppyOptions();
    void SetPuppySelected(OnboardingPuppySelectManager* puppySelected,
                          PuppyAnimationManager* puppyAnimationManager);
    // The selection panel's confirm control: on to naming the chosen puppy.
    void ConfirmPuppy();
    // The confirmation panel's last control: the puppy joins the save, once.
    void OnBoardingCompleted();
    // The row slides in from the right, overshoots by half a cell and settles.
    void CenterScrollRect();

    bool Completed() const { return completed_; }

  private:
    const PuppyAsset* PicturesOf(int puppyId) const;
    engine::SceneObject& OptionOf(PuppyAnimationManager& view) const;
    void LoadView(PuppyAnimationManager& view, int puppyId, bool randomStart) const;

    const BaseUrls* baseUrls_ = nullptr;
    const JsonStringFromFile* jsonStringFromFile_ = nullptr;
    bool completed_ = false;
};

}  // namespace wagtide
