#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;
class Graphic;
class Image;
class Label;

// Tweens of scene objects and their widgets on the process-wide tween manager. Each targets the
// object (KillTweens(object) ends them, and they die silently when the object is destroyed);
// the widget tweens also die when their widget is removed. Positions are in root space ("world",
// y down) or the parent's space ("local"); angles in degrees, counter-clockwise on screen.

Tween DoScale(SceneObject& object, float end, float seconds);
Tween DoScale(SceneObject& object, Vec2 end, float seconds);
Tween DoMove(SceneObject& object, Vec2 end, float seconds);
Tween DoMoveX(SceneObject& object, float endX, float seconds);
Tween DoMoveY(SceneObject& object, float endY, float seconds);
Tween DoLocalMove(SceneObject& object, Vec2 end, float seconds);
Tween DoAnchorMove(SceneObject& object, Vec2 end, float seconds);
// Hops to a world position; a positive power hops up on screen.
Tween DoJump(SceneObject& object, Vec2 end, float power, int count, float seconds);
Tween DoLocalJump(SceneObject& object, Vec2 end, float power, int count, float seconds);
Tween DoRotate(SceneObject& object, float degrees, float seconds,
               RotateMode mode = RotateMode::Shortest);
Tween DoSize(SceneObject& object, Vec2 end, float seconds);

Tween DoFade(Graphic& graphic, float alpha, float seconds);
// Fades the object's first graphic (image or label); nothing (an empty handle) without one.
Tween DoFade(SceneObject& object, float alpha, float seconds);
Tween DoColor(Graphic& graphic, Color end, float seconds);
Tween DoFillAmount(Image& image, float end, float seconds);
// Types the text into the label (see TextTween).
Tween DoText(Label& label, std::string text, float seconds, bool richText = true,
             bool scrambleDigits = false);

// Shakes and punches of the local position and the scale (see ShakeTween, PunchTween).
Tween DoShakePosition(SceneObject& object, float seconds, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DoShakePosition(SceneObject& object, float seconds, Vec2 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DoShakeScale(SceneObject& object, float seconds, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DoPunchPosition(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DoPunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10,
                   float elasticity = 1.0f);

// Ends every tween of the object (and of its widgets); with complete they jump to their end and
// fire their completion callbacks. Returns how many.
int KillTweens(SceneObject& object, bool complete = false);

}  // namespace engine
