#include "game/board/MergeItemAnimationManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace wagtide {

void MergeItemAnimationManager::PlayAnimation(const ItemImage& image, int totalImagesToMove,
                                              engine::Vec2 startPosition, engine::Vec2 endPosition,
                                              float duration) {
    std::vector<int> taken;
    for (int i = 0; i < totalImagesToMove; ++i) taken.push_back(TakeOption());
    for (int index : taken) {
        if (AnimationOption& option = animationOptions[index]; option.image) {
            option.image->SetPicture(image);
        }
        PlayAnimation(index, startPosition, endPosition, duration, 0.0f);
    }
}

int MergeItemAnimationManager::TakeOption() {
    for (int i = 0; i < static_cast<int>(animationOptions.size()); ++i) {
        if (!animationOptions[i].InUse) {
            animationOptions[i].InUse = true;
            return i;
        }
    }
    AnimationOption option;
    if (animationPrefab) {
        option.image = animationPrefab(animationObjectParent);
        if (option.image) option.image->Object().SetActive(false);
    }
    option.InUse = true;
    animationOptions.push_back(option);
    return static_cast<int>(animationOptions.size()) - 1;
}

void MergeItemAnimationManager::PlayHandInAnimation(const ItemImage& image,
                                                    engine::Vec2 startPosition,
                                                    engine::Vec2 endPosition, float duration) {
    const int index = TakeOption();
    AnimationOption& option = animationOptions[index];
    if (option.image == nullptr) {
        DisableAnimationObject(index);
        return;
    }
    option.image->SetPicture(image);
    option.image->SetAlpha(1.0f);
    engine::SceneObject* object = &option.image->Object();
    engine::KillTweens(*object);
    object->SetPosition(startPosition);
    object->SetScale(1.0f);
    object->SetActive(true);
    // A hop as high as a third of the way, at least a little, so a short way still arcs.
    const engine::Vec2 way = endPosition - startPosition;
    const float hop = std::max(60.0f, std::sqrt(way.x * way.x + way.y * way.y) / 3.0f);
    engine::Sequence flight = engine::Tweens().NewSequence();
    flight.Append(engine::DoScale(*object, 1.2f, duration * 0.25f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DoScale(*object, 0.35f, duration * 0.75f).SetEase(engine::Ease::InQuad))
        .Insert(
            0,
            engine::DoJump(*object, endPosition, hop, 1, duration).SetEase(engine::Ease::InOutSine))
        .SetTarget(object->Life())
        .OnComplete([this, index] { DisableAnimationObject(index); });
}

void MergeItemAnimationManager::PlayAnimation(int optionIndex, engine::Vec2 startPosition,
                                              engine::Vec2 endPosition, float duration,
                                              float delayBeforeUse) {
    AnimationOption& option = animationOptions[optionIndex];
    option.InUse = true;
    // With no image there is nothing to fly, so the entry is freed at once instead of staying busy
    // for good.
    if (option.image == nullptr) {
        DisableAnimationObject(optionIndex);
        return;
    }
    engine::SceneObject* object = &option.image->Object();
    object->SetPosition(startPosition);
    object->SetScale(1.0f);
    object->SetActive(true);
    static engine::SeededRandom fallback;
    // The height can have either sign, so arcs bend to both sides of the straight path.
    const int height = (random ? *random : fallback).Range(-600, 600);
    // The completion callback keeps the index and not a reference, because a later push_back may
    // move the vector's elements.
    engine::Sequence flight = engine::Tweens().NewSequence();
    flight.AppendInterval(delayBeforeUse)
        .Append(engine::Tweens().Jump([object] { return object->Position(); },
                                      [object](engine::Vec2 p) { object->SetPosition(p); },
                                      endPosition, static_cast<float>(height), 1, duration))
        .SetTarget(object->Life())
        .OnComplete([this, optionIndex] { DisableAnimationObject(optionIndex); });
}

void MergeItemAnimationManager::DisableAnimationObject(int optionIndex) {
    AnimationOption& option = animationOptions[optionIndex];
    if (option.image) option.image->Object().SetActive(false);
    option.InUse = false;
}

}  // namespace wagtide
