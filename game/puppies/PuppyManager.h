#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/puppies/PuppyScreen.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class CurrencyManager;
class EconomyManager;
class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class MergeGridManager;
class PuppyAnimationManager;
class PuppyQuestManager;
class QuestResetAd;
struct PuppyAsset;
struct PuppyAssetSetup;

// The player's puppies: builds one puppy screen per player puppy, shows the active puppy beside
// the board (and, once the map is in, on the map), and hands the screens to the quests.
class PuppyManager : public engine::Component {
  public:
    void LoadPuppies(JsonPlayerData* jsonPlayerData, JsonPlayerDataManager* jsonPlayerDataManager,
                     GameData* gameData, MergeGridManager* mergeGridManager,
                     QuestResetAd* adsManager, CurrencyManager* currencyManager,
                     EconomyManager* economyManager);

    PuppyScreen* GetActivePuppyScreen();
    void UpdatePuppies();
    const std::vector<PuppyScreen>& PuppyScreens() const { return puppyScreens; }

    // Scene references. The screen template makes one puppy screen under the given parent.
    PuppyQuestManager* puppyQuestManager = nullptr;
    std::function<PuppyScreen(engine::SceneObject* parent)> puppyScreenPrefab;
    engine::SceneObject* puppyScreenPrefabParentToSet = nullptr;
    PuppyAnimationManager* mergeScreenPuppy = nullptr;
    // The map's puppy view, loaded with the map.
    PuppyAnimationManager* mapPuppy = nullptr;

    int activePuppyIndex = 0;
    std::vector<PuppyScreen> puppyScreens;

  private:
    static void LoadView(PuppyAnimationManager* view, const PuppyAsset& pictures,
                         const PuppyAssetSetup& setup);
};

// The picture set of a puppy layout in the main scene (all five parts come from the head id's
// entry); null when the catalogue names no such set.
const PuppyAsset* PicturesOf(const GameData& gameData, const PuppyAssetSetup& setup);

}  // namespace wagtide
