/*
 * Turns a button's press changes into two tweens, one scaling the whole object and one moving its
 * face. Awake subscribes to the button, SetPressed starts the tweens from wherever the last ones
 * stopped, and OnDisable puts both parts back at rest.
 */
#include "game/ui/PressScale.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace wagtide {

// The button must already be on the object when this runs; without one, only direct calls to
// SetPressed have an effect.
void PressScale::Awake() {
    if (auto* button = Object().GetComponent<engine::Button>()) {
        button->onPressChanged.AddPersistentListener([this, life = Life()](bool pressed) {
            if (life.Alive()) SetPressed(pressed);
        });
    }
}

void PressScale::SetPressed(bool pressed) {
    engine::SceneObject& object = Object();
    scale_.Kill();
    sink_.Kill();
    const float target = pressed ? pressedScale : 1.0f;
    scale_ = engine::Tweens()
                 .To([&object] { return object.Scale(); },
                     [&object](engine::Vec2 s) { object.SetScale(s); },
                     engine::Vec2{target, target}, pressed ? downSeconds : upSeconds)
                 .SetEase(pressed ? engine::Ease::OutQuad : engine::Ease::OutBack)
                 .SetTarget(object.Life());
    if (engine::SceneObject* f = face.Get(); f && faceTravel != 0.0f) {
        // The rest position is read once, before the first sink. Read again in mid-sink, say 5
        // units down, it would make each quick tap push the face lower.
        if (!restKnown_) {
            faceRest_ = f->AnchoredPosition();
            restKnown_ = true;
        }
        const engine::Vec2 end = pressed ? faceRest_ + engine::Vec2{0, faceTravel} : faceRest_;
        sink_ = engine::Tweens()
                    .To([f] { return f->AnchoredPosition(); },
                        [f](engine::Vec2 p) { f->SetAnchoredPosition(p); }, end,
                        pressed ? downSeconds : upSeconds * 0.6f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetTarget(f->Life());
    }
}

// A button disabled while held would otherwise come back shrunken.
void PressScale::OnDisable() {
    scale_.Kill();
    sink_.Kill();
    Object().SetScale(1.0f);
    if (engine::SceneObject* f = face.Get(); f && restKnown_) f->SetAnchoredPosition(faceRest_);
}

}  // namespace wagtide
