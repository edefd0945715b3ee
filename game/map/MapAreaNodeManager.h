#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/map/MapNodeClaim.h"
#include "game/map/MapTypes.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class MapAreaManager;
class MapAreaNodeMarkerManager;
class MapNodePresetAnimation;

// One restoration task of an area: what it asks for, the nodes it unlocks, its restored look and
// its completion animation. Its object stands where its marker is shown on the map.
class MapAreaNodeManager : public engine::Component {
  public:
    // Scene values.
    MapAreaManager* mapAreaManager = nullptr;
    MapAreaNodeSettings mapAreaNodeSettings;
    std::vector<MapAreaNodeSettings> nextNodesToUnlock;
    std::vector<MapObject> objectsToEnableOrDisable;
    std::vector<MergeItemSum> mergeItemsRequired;
    float defaultDelay = 0.5f;
    std::vector<MapNodeAnimationSettings> objectsToAnimate;
    // Replaces objectsToAnimate when set.
    MapNodePresetAnimation* presetAnimation = nullptr;

    // Run time.
    MapAreaNodeMarkerManager* mapAreaNodeMarkerManager = nullptr;
    // The completion chain ran for this node.
    bool completed = false;
    // Experience the player earns when the completion chain runs, fixed when the node is
    // claimed (0 when the node was completed in an earlier run).
    int claimedExperience = 0;
    // What the claim opened (follow-ups, areas, buildings), shown when the animation ends.
    MapNodeClaimed claim;

    // The restored look: every object of objectsToEnableOrDisable as its flag says.
    void SetNodeCompletedState();
    // Plays the completion animation; its end runs SetNodeCompleted. A node with nothing to
    // animate completes at once.
    void PlayCompleteAnimation();
    // The completion chain, once.
    void SetNodeCompleted();

    static void SetActiveState(engine::SceneObject* object, bool active);

    MapAreaNodeMarkerManager* GetMarkerManager() const { return mapAreaNodeMarkerManager; }
    void SetMapAreaNodeMarker(MapAreaNodeMarkerManager* marker) {
        mapAreaNodeMarkerManager = marker;
    }
    const std::vector<MergeItemSum>& GetMergeItemsRequiredForCompletion() const {
        return mergeItemsRequired;
    }
    // Where the node stands on the map (world units).
    engine::Vec2 MapPosition() const;

  protected:
    void OnFirstEnable() override;

  private:
    void PlayEntry(const MapNodeAnimationSettings& entry);
};

}  // namespace wagtide
