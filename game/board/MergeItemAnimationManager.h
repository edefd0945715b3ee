#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/board/ItemImage.h"

namespace engine {
class Image;
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

// One pooled flying image.
struct AnimationOption {
    bool InUse = false;
    engine::Image* image = nullptr;
};

// Flies copies of a picture across the screen (a consumable to its counter, a reward to the
// ready-to-spawn button), each on its own random arc, reusing a pool of image objects.
class MergeItemAnimationManager : public engine::Component {
  public:
    void PlayAnimation(const ItemImage& image, int totalImagesToMove, engine::Vec2 startPosition,
                       engine::Vec2 endPosition, float duration);
    // Flies one picture into whoever takes it (an item handed in to the puppy): a short hop up
    // from where the item was, shrinking into the target as it lands.
    void PlayHandInAnimation(const ItemImage& image, engine::Vec2 startPosition,
                             engine::Vec2 endPosition, float duration);

    static constexpr float kHandInSeconds = 0.55f;

    // Scene references: where flying images live and the template that makes one.
    engine::SceneObject* animationObjectParent = nullptr;
    std::function<engine::Image*(engine::SceneObject* parent)> animationPrefab;
    engine::Random* random = nullptr;

    std::vector<AnimationOption> animationOptions;

  private:
    // A free image of the pool (made when none is free), marked in use.
    int TakeOption();
    void PlayAnimation(int optionIndex, engine::Vec2 startPosition, engine::Vec2 endPosition,
                       float duration, float delayBeforeUse);
    void DisableAnimationObject(int optionIndex);
};

}  // namespace wagtide
