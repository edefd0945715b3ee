#include "game/ui/IdleMotion.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace wagtide {

void IdleMotion::OnEnable() {
    engine::SceneObject* object = &Object();
    motion_.Kill();
    if (kind == Kind::Rock) {
        object->SetRotation(-amount);
        motion_ = engine::Tweens()
                      .To([object] { return object->Rotation(); },
                          [object](float r) { object->SetRotation(r); }, amount, seconds)
                      .SetEase(engine::Ease::InOutSine)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetTarget(object->Life());
        return;
    }
    object->SetScale(1.0f);
    const float peak = 1.0f + amount;
    motion_ = engine::Tweens()
                  .To([object] { return object->Scale(); },
                      [object](engine::Vec2 s) { object->SetScale(s); }, engine::Vec2{peak, peak},
                      seconds)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetTarget(object->Life());
}

void IdleMotion::OnDisable() {
    motion_.Kill();
    Object().SetRotation(0.0f);
    Object().SetScale(1.0f);
}

}  // namespace wagtide
