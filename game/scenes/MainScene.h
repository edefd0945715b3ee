#pragma once

namespace engine {
class Scene;
}

namespace wagtide {

struct GameContext;

// Builds the main scene (scene index 1): the save API and the catalogue, every manager of the
// board, the currencies, the experience and the clock with their scene references, the
// GameManager that loads and wires them when the scene starts, and the main screen for a
// portrait phone (top bar, puppy, board, ready-to-spawn and inventory buttons, selection panel,
// experience pop-up, drag layer and flying images). The object names the scripted driver uses
// are in MainSceneNames.h.
void BuildMainScene(engine::Scene& scene, GameContext& context);

}  // namespace wagtide
