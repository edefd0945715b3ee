/*
 * Turns the object with an endlessly looping tween whose step is given in degrees and seconds.
 */
#include "game/ui/utilities/RotateLoadingBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace wagtide {

void RotateLoadingBar::RotateImageRight(float speed) {
    Spin(kRightTurnDegrees, speed);
}

void RotateLoadingBar::RotateImageLeft(float speed) {
    Spin(kLeftTurnDegrees, speed);
}

void RotateLoadingBar::StopAllSpins() {
    engine::KillTweens(Object());
}

void RotateLoadingBar::Spin(float degrees, float seconds) {
    engine::SceneObject& object = Object();
    // Each loop adds its step to the last end: a right turn from 0 reaches -350, then -700,
    // without jumping back. Linear easing keeps the speed even across the joins.
    engine::DoRotate(object, object.Rotation() + degrees, seconds, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace wagtide
