#pragma once

namespace engine {
class Scene;
}

namespace wagtide {

struct GameContext;

// The loading scene (scene index 0): a splash with the title art, the terms panel shown once,
// and the loading bar with its percent and a spinner, driven by WebLoadingManager.
void BuildLoadingScene(engine::Scene& scene, GameContext& context);

}  // namespace wagtide
