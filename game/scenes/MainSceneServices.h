#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/catalogue/GameData.h"
#include "game/progression/EconomyManager.h"
#include "game/puppies/PuppyQuestRecheck.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {

// What the main scene's managers share that is not a scene object of its own: the scene's save
// API, the catalogue and the economy manager. Lives on the scene's services object,
// so all of it goes away with the scene.
class MainSceneServices : public engine::Component {
  public:
    std::unique_ptr<JsonPlayerDataManager> jsonPlayerDataManager;
    GameData gameData;
    EconomyManager economyManager;
    std::unique_ptr<PuppyQuestRecheck> puppyQuestRecheck;
};

}  // namespace wagtide
