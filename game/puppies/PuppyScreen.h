#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class PuppyScreenViewManager;

// Ties a player puppy (its index in the save's puppy list) to its puppy screen.
struct PuppyScreen {
    int PuppyIndex = 0;
    engine::SceneObject* PuppyScreenObject = nullptr;
    wagtide::PuppyScreenViewManager* PuppyScreenViewManager = nullptr;
};

}  // namespace wagtide
