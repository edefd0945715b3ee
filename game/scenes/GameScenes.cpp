/*
 * Ties the two scene indices to their builders through lambdas that capture the context by
 * reference, so both scenes are built from the same context object and its services.
 */
#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainScene.h"

namespace wagtide {

void RegisterGameScenes(GameContext& context) {
    engine::Scenes().Register(kLoadingSceneIndex, "Loading", [&context](engine::Scene& scene) {
        BuildLoadingScene(scene, context);
    });
    engine::Scenes().Register(kMainSceneIndex, "Main",
                              [&context](engine::Scene& scene) { BuildMainScene(scene, context); });
}

}  // namespace wagtide
