#pragma once

namespace wagtide {

struct GameContext;

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

// Registers the game's scenes with the engine: the loading scene and the main scene. The
// context must outlive every scene.
void RegisterGameScenes(GameContext& context);

}  // namespace wagtide
