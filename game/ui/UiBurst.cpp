#include "game/ui/UiBurst.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

void PlayBurst(engine::SceneObject& parent, engine::Vec2 worldAt, const std::string& picture,
               int count, float distance, float size, float seconds) {
    constexpr float kTurn = 6.2831853f;
    const float unit = parent.WorldScale().x;
    for (int i = 0; i < count; ++i) {
        const float angle = kTurn * (static_cast<float>(i) + 0.5f * (i % 2)) / count;
        // Alternate near and far pieces, big and small, so the ring does not look stamped.
        const float reach = distance * (i % 2 == 0 ? 1.0f : 0.72f);
        const float side = size * (i % 3 == 0 ? 1.0f : 0.7f);
        engine::Image* piece =
            MakePicture(&parent, "Burst", picture, {0.5f, 0.5f}, {0, 0}, {side, side});
        engine::SceneObject* object = &piece->Object();
        object->SetPosition(worldAt);
        object->SetScale(0.3f);
        const engine::Vec2 end{worldAt.x + std::cos(angle) * reach * unit,
                               worldAt.y + std::sin(angle) * reach * unit};
        engine::DoMove(*object, end, seconds).SetEase(engine::Ease::OutCubic);
        engine::DoScale(*object, 1.1f, seconds * 0.5f).SetEase(engine::Ease::OutBack);
        engine::DoRotate(*object, (i % 2 == 0 ? 1.0f : -1.0f) * 120.0f, seconds,
                         engine::RotateMode::Beyond360);
        engine::DoFade(*piece, 0.0f, seconds * 0.35f)
            .SetDelay(seconds * 0.65f)
            .OnComplete([object, life = object->Life()] {
                if (life.Alive()) engine::SceneObject::Destroy(object);
            });
    }
}

void PopBadge(engine::SceneObject& badge) {
    // Stop a punch still running and restore full scale first, or the new one would start from a
    // half-way size.
    engine::KillTweens(badge);
    badge.SetScale(1.0f);
    engine::DoPunchScale(badge, {0.35f, 0.35f}, 0.6f, 6, 0.6f);
}

}  // namespace wagtide
