#include "game/puppies/PuppyManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {

const PuppyAsset* PicturesOf(const GameData& gameData, const PuppyAssetSetup& setup) {
    if (setup.PuppyHeadId < 0 || setup.PuppyHeadId >= static_cast<int>(gameData.puppyImages.size()))
        return nullptr;
    return &gameData.puppyImages[setup.PuppyHeadId];
}

void PuppyManager::LoadView(PuppyAnimationManager* view, const PuppyAsset& pictures,
                            const PuppyAssetSetup& setup) {
    if (!view) return;
    // The false starts the idle loop at once, so the two zero delays play no part.
    view->LoadPuppy(pictures.calmHeadSprite, pictures.excitedHeadSprite, pictures.tailSprite,
                    pictures.bodySprite, pictures.eyesSprite, setup, false, 0, 0);
}

void PuppyManager::LoadPuppies(const Links& links) {
    links_.emplace(links);
    const JsonPlayerData* jsonPlayerData = &links.jsonPlayerData;
    const GameData* gameData = &links.gameData;
    activePuppyIndex = 0;
    const auto& setups = gameData->puppies.PuppyAssetSetup;
    auto layoutOf = [&](const PlayerPuppy& puppy) -> const PuppyAssetSetup* {
        if (puppy.puppyId < 0 || puppy.puppyId >= static_cast<int>(setups.size())) return nullptr;
        return &setups[puppy.puppyId];
    };
    if (jsonPlayerData->PlayerPuppies) {
        const auto& puppies = *jsonPlayerData->PlayerPuppies;
        for (std::size_t i = 0; i < puppies.size(); ++i) {
            if (!puppyScreenPrefab) break;
            PuppyScreen screen = puppyScreenPrefab(puppyScreenPrefabParentToSet);
            screen.PuppyIndex = static_cast<int>(i);
            PuppyScreenViewManager* view = screen.PuppyScreenViewManager;
            const PuppyAssetSetup* setup = layoutOf(puppies[i]);
            const PuppyAsset* pictures = setup ? PicturesOf(*gameData, *setup) : nullptr;
            if (view && setup && pictures) {
                if (PuppyAnimationManager* large = view->GetPuppyScreenPuppyAnimationManager())
                    if (engine::Button* button = large->GetPuppyButton())
                        button->interactable = false;
                view->LoadPuppy(puppies[i], pictures->calmHeadSprite, pictures->excitedHeadSprite,
                                pictures->tailSprite, pictures->bodySprite, pictures->eyesSprite,
                                *setup);
            } else {
                engine::Log::Error("puppy " + std::to_string(puppies[i].puppyId) +
                                   " has no layout or pictures");
            }
            puppyScreens.push_back(screen);
        }
        if (activePuppyIndex < static_cast<int>(puppies.size())) {
            const PlayerPuppy& active = puppies[activePuppyIndex];
            const PuppyAssetSetup* setup = layoutOf(active);
            const PuppyAsset* pictures = setup ? PicturesOf(*gameData, *setup) : nullptr;
            if (setup && pictures) {
                LoadView(links_->mergeScreenPuppy, *pictures, *setup);
                LoadView(links_->mapPuppy, *pictures, *setup);
            }
        }
    }
}

// The pointer leads into the screen list, so it must not be kept across a load, which can move the
// elements.
PuppyScreen* PuppyManager::GetActivePuppyScreen() {
    if (activePuppyIndex < 0 || activePuppyIndex >= static_cast<int>(puppyScreens.size()))
        return nullptr;
    return &puppyScreens[activePuppyIndex];
}

void PuppyManager::UpdatePuppies() {
    if (!links_->puppyQuestManager) return;
    links_->puppyQuestManager->CheckQuestCompletion();
    links_->puppyQuestManager->RefreshPuppyQuestPanel();
}

}  // namespace wagtide
