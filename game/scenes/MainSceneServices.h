#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyQuestRecheck.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

struct GameContext;

// What the main scene's managers share that is not a scene object of its own: the scene's save
// API and the catalogue. Lives on the scene's services object, so all of it goes away with the
// scene.
class MainSceneServices : public engine::Component {
  public:
    std::unique_ptr<JsonPlayerDataManager> jsonPlayerDataManager;
    GameData gameData;
    std::unique_ptr<PuppyQuestRecheck> puppyQuestRecheck;

    // The services object of a new main scene: the save API on the run's files, clock and
    // random numbers (its events go to the analytics service), and the catalogue's picture
    // names from the run's manifest.
    static MainSceneServices* Create(GameContext& context);
};

// The connectivity probe's address: the settings' own, or the content server's probe page.
std::string ProbeAddress(const GameContext& context);

}  // namespace wagtide
