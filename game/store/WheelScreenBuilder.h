#pragma once

namespace engine {
class SceneObject;
class Random;
}  // namespace engine

namespace wagtide {

class WheelOfFortuneManager;
class MergeItemAnimationManager;

// The wheel of fortune's pop-up: the rim and its pointer, the turning face that the wheel draws
// its pieces and separator lines on, the spin and double-reward buttons and the prize banner.
// Assigns the manager's and the wheel's scene references.
void BuildWheelOfFortune(engine::SceneObject* popUpLayer, WheelOfFortuneManager& manager,
                         engine::Random& random);

}  // namespace wagtide
