#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

// The puppy standing on the map, by its home. It cheers when a node or an area is completed.
// The map's builder puts a stand-in (MapPuppyStandIn) on the map's "MapPuppy" spot; the
// puppy's own assembled view takes that spot by deriving from this class.
class MapPuppyView : public engine::Component {
  public:
    virtual void PlayHappyPuppyAnimation() = 0;
};

}  // namespace wagtide
