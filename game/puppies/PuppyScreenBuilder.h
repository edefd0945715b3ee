#pragma once

#include "game/puppies/PuppyScreen.h"

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

// The puppy screen template: a pop-up window over the board with the puppy large on a stage,
// its name on the ribbon, its heart, mind and body counters, and one holder card per quest type
// with three item slots, a complete and a reset button. The close button leads back to the
// board. Made hidden under `parent` (a full-screen canvas).
PuppyScreen BuildPuppyScreen(engine::SceneObject* parent, engine::Random* random);

}  // namespace wagtide
