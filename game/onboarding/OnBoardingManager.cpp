#include "game/onboarding/OnBoardingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/onboarding/OnBoardingViewManager.h"
#include "game/onboarding/OnboardingPuppySelectManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/save/BaseUrls.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/JsonStringFromFile.h"

namespace wagtide {

engine::SceneObject& OnBoardingManager::OptionOf(PuppyAnimationManager& view) const {
    // A view built inside a cell of the row: the cell is the option.
    engine::SceneObject* parent = view.Object().Parent();
    // The shared row itself must not count as a cell: hiding it for one chosen puppy would hide
    // all the options.
    if (parent != nullptr && parent != puppySelectOptionsParent) return *parent;
    return view.Object();
}

void OnBoardingManager::LoadOnBoarding(const BaseUrls& baseUrlsToUse,
                                       const JsonStringFromFile& jsonStringFromFileToUse) {
    // Stored before the row is built, because LoadPuppyOptions dereferences both without a check.
    // Only the addresses are kept, so both objects must outlive any later call to it.
    baseUrls_ = &baseUrlsToUse;
    jsonStringFromFile_ = &jsonStringFromFileToUse;
    if (onBoardingViewManager != nullptr) onBoardingViewManager->LoadInitialOnBoarding();
    LoadPuppyOptions();
}

// Two lookups: the puppy id picks a setup, and that setup's PuppyHeadId picks the picture set. A
// puppy 4 whose PuppyHeadId is 1 uses puppyAssetImages[1]. Null means that either index is out of
// range. The pointer goes stale if the picture list is resized.
const PuppyAsset* OnBoardingManager::PicturesOf(int puppyId) const {
    const auto& setups = puppies.PuppyAssetSetup;
    if (puppyId < 0 || puppyId >= static_cast<int>(setups.size())) return nullptr;
    const int set = setups[static_cast<std::size_t>(puppyId)].PuppyHeadId;
    if (set < 0 || set >= static_cast<int>(puppyAssetImages.size())) return nullptr;
    return &puppyAssetImages[static_cast<std::size_t>(set)];
}

void OnBoardingManager::LoadView(PuppyAnimationManager& view, int puppyId, bool randomStart) const {
    const PuppyAsset* pictures = PicturesOf(puppyId);
    // This check also proves that puppyId is a valid index for the setup read below. On failure
    // the view keeps what it showed before.
    if (pictures == nullptr) return;
    view.LoadPuppy(pictures->calmHeadSprite, pictures->excitedHeadSprite, pictures->tailSprite,
                   pictures->bodySprite, pictures->eyesSprite,
                   puppies.PuppyAssetSetup[static_cast<std::size_t>(puppyId)], randomStart, 0.0f,
                   randomStart ? 3.0f : 0.0f);
}

void OnBoardingManager::LoadPuppyOptions() {
    const std::string text = jsonStringFromFile_->GetJsonFileString(
        baseUrls_->wagtideJsonListFileName, baseUrls_->resourcesFolderSubString,
        baseUrls_->resourcesFolderSubString);
    auto parsed = ParsePuppies(text, baseUrls_->wagtideJsonListFileName);
    // The text is parsed into a local first, so a failed read leaves the previous catalogue, row
    // and choice untouched.
    if (!parsed.Ok()) {
        engine::Log::Error("onboarding: the puppy catalogue cannot be read: " +
                           parsed.Error().ToString());
        return;
    }
    puppies = std::move(parsed).Value();
    for (engine::SceneObject* old : puppyOptions) engine::SceneObject::Destroy(old);
    puppyOptions.clear();
    // The chosen marker and view belong to the row just destroyed. Without this reset, the
    // selection at the end would call into them.
    currentPuppyChosen = nullptr;
    currentPuppyAnimationManagerChosen = nullptr;
    std::vector<std::pair<OnboardingPuppySelectManager*, PuppyAnimationManager*>> options;
    for (int id : puppies.PuppiesStartingOptions) {
        if (!puppySelectButton || puppySelectOptionsParent == nullptr) break;
        PuppyAnimationManager* view = puppySelectButton(puppySelectOptionsParent);
        if (view == nullptr) continue;
        if (PicturesOf(id) == nullptr) continue;  // a starter without pictures stays as it is
        auto* marker = view->Object().AddComponent<OnboardingPuppySelectManager>();
        marker->puppyId = id;
        LoadView(*view, id, true);
        if (engine::Button* button = view->GetPuppyButton()) {
            // The marker and view pointers are captured by value, as both loop variables are gone
            // by the time of a click.
            button->onClick.AddPersistentListener(
                [this, marker, view] { SetPuppySelected(marker, view); });
        }
        puppyOptions.push_back(&OptionOf(*view));
        options.emplace_back(marker, view);
    }
    if (options.empty()) {
        engine::Log::Error("onboarding: no starter puppy has pictures");
        return;
    }
    // Integer division picks the middle, or the later of two middles: index 2 for five options and
    // also for four. The empty list has returned above, so the index is valid.
    const auto& middle = options[options.size() / 2];
    SetPuppySelected(middle.first, middle.second);
}

void OnBoardingManager::SetPuppySelected(OnboardingPuppySelectManager* puppySelected,
                                         PuppyAnimationManager* puppyAnimationManager) {
    if (puppySelected == nullptr || puppyAnimationManager == nullptr) return;
    // The previous puppy returns to the row before the new one leaves it. This order also makes
    // choosing the same puppy twice work: it is shown, then hidden again, and stays selected.
    if (currentPuppyChosen != nullptr) {
        currentPuppyChosen->SetSelected(false);
        if (currentPuppyAnimationManagerChosen != nullptr) {
            currentPuppyAnimationManagerChosen->SetBorder(false);
            OptionOf(*currentPuppyAnimationManagerChosen).SetActive(true);
        }
    }
    currentPuppyChosen = puppySelected;
    currentPuppyAnimationManagerChosen = puppyAnimationManager;
    OptionOf(*puppyAnimationManager).SetActive(false);  // the chosen puppy leaves the row
    if (mainPuppyAnimationManager != nullptr) {
        // The pictures are loaded before the happy animation starts, so it plays on the newly
        // chosen puppy.
        LoadView(*mainPuppyAnimationManager, puppySelected->puppyId, false);
        mainPuppyAnimationManager->PlayHappyPuppyAnimation();
    }
    puppySelected->SetSelected(true);
    puppyAnimationManager->SetBorder(true);
    if (onBoardingViewManager != nullptr) {
        onBoardingViewManager->SetPuppyText(puppies, puppySelected->puppyId);
    }
}

void OnBoardingManager::ConfirmPuppy() {
    // Without a choice the panels do not switch, so the naming panel cannot open with no puppy to
    // name.
    if (currentPuppyChosen == nullptr) return;
    if (onboarding2 != nullptr) onboarding2->SetActive(false);
    if (onboarding3 != nullptr) onboarding3->SetActive(true);
    if (onboarding3Puppy != nullptr) {
        LoadView(*onboarding3Puppy, currentPuppyChosen->puppyId, false);
        onboarding3Puppy->PlayHappyPuppyAnimation();
    }
}

void OnBoardingManager::OnBoardingCompleted() {
    // A second press (a double tap, a press while the scene changes) adds nothing more.
    if (completed_ || currentPuppyChosen == nullptr || jsonPlayerDataManager == nullptr) return;
    completed_ = true;
    const std::string name = puppyNameInput != nullptr ? puppyNameInput->Text() : std::string();
    jsonPlayerDataManager->AddPlayerPuppy(currentPuppyChosen->puppyId, name, PuppyType::Player);
    onboardingCompleted.Emit();
}

void OnBoardingManager::CenterScrollRect() {
    if (puppySelectContent == nullptr) return;
    // One step is a cell plus its gap, 330 with the defaults. The row then starts at x 825, slides
    // to -165 in 2 seconds and settles at 0 in another 0.5, keeping its height throughout.
    const float w = rowCellWidth + rowSpacing;
    engine::SceneObject& content = *puppySelectContent;
    const engine::Vec2 at = content.LocalPosition();
    content.SetLocalPosition({2.5f * w, at.y});
    // Appended moves run one after the other; started separately, they would pull the row to two
    // places at once.
    engine::Sequence slide = engine::Tweens().NewSequence();
    slide.Append(engine::DoLocalMove(content, {-0.5f * w, at.y}, 2.0f));
    slide.Append(engine::DoLocalMove(content, {0.0f, at.y}, 0.5f));
}

}  // namespace wagtide
