#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/map/MapPuppyView.h"

namespace wagtide {

// Until the puppy's own map view is built, its spot on the map shows the puppy's picture, which
// hops for joy.
class MapPuppyStandIn : public MapPuppyView {
  public:
    int hops = 0;
    void PlayHappyPuppyAnimation() override {
        ++hops;
        engine::KillTweens(Object(), true);
        engine::DoPunchScale(Object(), {0.25f, 0.25f}, 0.6f, 6, 0.8f);
    }
};

}  // namespace wagtide
