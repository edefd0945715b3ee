/*
 * Plays a short shrink-and-return on each press, by default 0.25 seconds down to 0.95 and 0.25
 * seconds back.
 */
#include "game/ui/utilities/ScaleOnButtonHoldOrTap.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace wagtide {

void ScaleOnButtonHoldOrTap::OnPointerDown(engine::PointerEventData&) {
    engine::SceneObject& target = objectToScale != nullptr ? *objectToScale : Object();
    const float half = animationDuration * 0.5f;
    // Ends a dip still running, so that two sequences do not set the scale at once on quick taps.
    dip_.Kill();
    dip_ = engine::Tweens().NewSequence();
    dip_.Append(engine::DoScale(target, scaleDownTo, half))
        .Append(engine::DoScale(target, 1.0f, half))
        .SetTarget(target.Life());
}

}  // namespace wagtide
