#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Random;
class SceneObject;
}  // namespace engine

namespace wagtide {

class PuppyAnimationManager;

// Where a puppy view's overlays go, in the view's own units (the puppy's parts are laid out
// around the view's centre in these units too).
struct PuppyViewOptions {
    // The puppy's design box; the view is this size before its scale.
    engine::Vec2 size{520, 560};
    float scale = 1.0f;
    bool withThoughtCloud = true;
    bool withBorder = true;
    engine::Vec2 cloudAt{360, -150};
    engine::Vec2 cloudSize{420, 330};
    // The button the player taps the puppy with; null: the view gets its own.
    engine::Button* button = nullptr;
    engine::Random* random = nullptr;
};

// A puppy view: border, tail, body, head with the eyes on it, the thought cloud with the wanted
// item and the reward bubble, placed at `anchor`/`offset` of `parent` (its centre there).
PuppyAnimationManager* BuildPuppyView(engine::SceneObject* parent, std::string name,
                                      engine::Vec2 anchor, engine::Vec2 offset,
                                      const PuppyViewOptions& options);

}  // namespace wagtide
