#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/puppies/PuppyScreen.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class GameData;
class JsonPlayerData;
class PuppyAnimationManager;
class PuppyQuestManager;
struct PuppyAsset;
struct PuppyAssetSetup;

// The player's puppies: builds one puppy screen per player puppy, shows the active puppy beside
// the board (and, once the map is in, on the map), and hands the screens to the quests.
class PuppyManager : public engine::Component {
  public:
    // What the puppies talk to, handed over once (by the main scene's composition root, after
    // the board has loaded; the quests load next, on the screens built here).
    struct Links {
        JsonPlayerData& jsonPlayerData;
        GameData& gameData;
        // Re-checked and redrawn by UpdatePuppies.
        PuppyQuestManager* puppyQuestManager = nullptr;
        // The active puppy beside the board and on the map.
        PuppyAnimationManager* mergeScreenPuppy = nullptr;
        PuppyAnimationManager* mapPuppy = nullptr;
    };

    // Takes the links, builds one puppy screen per player puppy and shows the active puppy.
    void LoadPuppies(const Links& links);

    PuppyScreen* GetActivePuppyScreen();
    void UpdatePuppies();
    const std::vector<PuppyScreen>& PuppyScreens() const { return puppyScreens; }

    // The screen template makes one puppy screen under the given parent.
    std::function<PuppyScreen(engine::SceneObject* parent)> puppyScreenPrefab;
    engine::SceneObject* puppyScreenPrefabParentToSet = nullptr;

    int activePuppyIndex = 0;
    std::vector<PuppyScreen> puppyScreens;

  private:
    std::optional<Links> links_;

    static void LoadView(PuppyAnimationManager* view, const PuppyAsset& pictures,
                         const PuppyAssetSetup& setup);
};

// The picture set of a puppy layout in the main scene (all five parts come from the head id's
// entry); null when the catalogue names no such set.
const PuppyAsset* PicturesOf(const GameData& gameData, const PuppyAssetSetup& setup);

}  // namespace wagtide
