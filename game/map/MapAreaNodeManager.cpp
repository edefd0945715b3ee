#include "game/map/MapAreaNodeManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapNodePresetAnimation.h"

namespace wagtide {

engine::Vec2 MapAreaNodeManager::MapPosition() const {
    return Object().Position();
}

void MapAreaNodeManager::OnFirstEnable() {
    if (mergeItemsRequired.empty())
        engine::Log::Info("quest doesn't have any items required for hand in");
    if (presetAnimation) {
        // Connects the preset's end to the completion, so presetAnimation has to be set before the
        // first enable. The life token guards against a call after this component is gone.
        presetAnimation->onComplete.AddPersistentListener([this, life = Life()] {
            if (life.Alive()) SetNodeCompleted();
        });
    }
}

// Accepts null, so entries without an object are passed over.
void MapAreaNodeManager::SetActiveState(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void MapAreaNodeManager::SetNodeCompletedState() {
    for (const MapObject& change : objectsToEnableOrDisable)
        SetActiveState(change.objectToChange, change.enable);
}

void MapAreaNodeManager::PlayCompleteAnimation() {
    if (presetAnimation) {
        presetAnimation->Play();
        return;
    }
    bool anyFinal = false;
    for (const MapNodeAnimationSettings& entry : objectsToAnimate) {
        // A final entry without an object does not count, since PlayEntry skips it and its end
        // would never come.
        if (entry.objectToAnimate && entry.finalAnimation) anyFinal = true;
    }
    if (!anyFinal) {
        // Nothing would ever end the animation: the node completes now, so the map never waits
        // for a completion that cannot come. The entries still play for their look.
        engine::Log::Info("no objects to animate and no animate on item");
        for (const MapNodeAnimationSettings& entry : objectsToAnimate) PlayEntry(entry);
        // Runs after the entries have set their start states, so the restored look is laid over
        // them; their end states still follow when the sequences finish.
        SetNodeCompleted();
        return;
    }
    for (const MapNodeAnimationSettings& entry : objectsToAnimate) PlayEntry(entry);
}

void MapAreaNodeManager::PlayEntry(const MapNodeAnimationSettings& entry) {
    engine::SceneObject* object = entry.objectToAnimate;
    if (!object) return;
    if (static_cast<int>(entry.animationMoveType) < 0 ||
        static_cast<int>(entry.animationMoveType) > 4)
        throw std::out_of_range("animationMoveType");
    engine::Sequence sequence = engine::Tweens().NewSequence();
    sequence.SetTarget(Life());
    sequence.AppendInterval(defaultDelay);
    SetActiveState(object, entry.startState);
    if (entry.delayBeforeStartAfterInitial > 0)
        sequence.AppendInterval(entry.delayBeforeStartAfterInitial);
    const engine::Vec2 end2{entry.endValue[0], entry.endValue[1]};
    const float duration = entry.animationDuration;
    switch (entry.animationMoveType) {
        case MapNodeAnimationMoveType::Scale: {
            engine::Vec2 target = end2;
            if (entry.from) {
                target = object->Scale();
                object->SetScale(end2);
            }
            sequence.Append(engine::DoScale(*object, target,
                                            entry.finalAnimation ? duration : duration / 100 * 70));
            break;
        }
        case MapNodeAnimationMoveType::Move:
            sequence.Append(engine::DoMove(*object, end2, duration));
            break;
        case MapNodeAnimationMoveType::Rotate:
            sequence.Append(engine::DoRotate(*object, entry.endValue[2], duration));
            break;
        case MapNodeAnimationMoveType::Fade:
            sequence.Append(engine::DoFade(*object, 0.0f, duration));
            break;
        case MapNodeAnimationMoveType::FadeIn:
            if (auto* graphic = object->GetComponent<engine::Graphic>())
                graphic->SetColor(engine::Color{1, 1, 1, 0});
            sequence.Append(engine::DoFade(*object, 1.0f, duration));
            break;
    }
    const bool endState = entry.endState;
    const bool final = entry.finalAnimation;
    sequence.AppendCallback([this, object, endState, final, life = Life()] {
        if (!life.Alive()) return;
        SetActiveState(object, endState);
        if (final) SetNodeCompleted();
    });
}

void MapAreaNodeManager::SetNodeCompleted() {
    if (completed) return;
    // Set before the chain runs, so a call coming back from within it returns at once.
    completed = true;
    SetNodeCompletedState();
    engine::Log::Info("map node " + std::to_string(mapAreaNodeSettings.mapAreaId) + "/" +
                      std::to_string(mapAreaNodeSettings.mapAreaNodeId) + " restored");
    if (mapAreaManager) mapAreaManager->MapAreaNodeCompleted(this);
}

}  // namespace wagtide
