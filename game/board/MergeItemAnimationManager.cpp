/*
 * Sends copies of one picture flying from a start to an end point, each on a jump tween of random
 * height. The public call collects free pool entries, adds new ones when too few are free, and
 * passes each index to the private overload, which marks the entry busy and starts the tween. When
 * the tween completes, the image is hidden and the entry freed, so InUse is the state that links
 * one call to the next.
 */
#include "game/board/MergeItemAnimationManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace wagtide {

void MergeItemAnimationManager::PlayAnimation(const ItemImage& image, int totalImagesToMove,
                                              engine::Vec2 startPosition, engine::Vec2 endPosition,
                                              float duration) {
    std::vector<int> taken;
    for (int i = 0; i < static_cast<int>(animationOptions.size()) &&
                    static_cast<int>(taken.size()) < totalImagesToMove;
         ++i) {
        if (!animationOptions[i].InUse) taken.push_back(i);
    }
    // With 3 entries of which 1 is free, a request for 4 takes that one and appends 3. Entries are
    // not removed here, so later calls can reuse them.
    while (static_cast<int>(taken.size()) < totalImagesToMove) {
        AnimationOption option;
        if (animationPrefab) {
            option.image = animationPrefab(animationObjectParent);
            if (option.image) option.image->Object().SetActive(false);
        }
        animationOptions.push_back(option);
        taken.push_back(static_cast<int>(animationOptions.size()) - 1);
    }
    for (int index : taken) {
        if (AnimationOption& option = animationOptions[index]; option.image) {
            option.image->SetPicture(image);
        }
        PlayAnimation(index, startPosition, endPosition, duration, 0.0f);
    }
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
