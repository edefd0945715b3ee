#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace wagtide {

// Names a node: its area id and its node id (its position in the area's node list).
struct MapAreaNodeSettings {
    int mapAreaId = 0;
    int mapAreaNodeId = 0;

    bool operator==(const MapAreaNodeSettings&) const = default;
};

// How many copies of one catalogue item a node asks for.
struct MergeItemSum {
    int mergeItemId = 0;
    int total = 0;

    bool operator==(const MergeItemSum&) const = default;
};

// One object of the map and the active state to give it.
struct MapObject {
    engine::SceneObject* objectToChange = nullptr;
    bool enable = false;
};

// A labelled group of object states (the label is for the designer only).
struct MapObjectList {
    std::string mapObjectListName;
    std::vector<MapObject> mapObjectsToEnableOrDisable;
};

// What a completion animation entry animates; stored as its number.
enum class MapNodeAnimationMoveType { Scale = 0, Move = 1, Rotate = 2, Fade = 3, FadeIn = 4 };

// One animated object of a node's completion.
struct MapNodeAnimationSettings {
    engine::SceneObject* objectToAnimate = nullptr;
    // Extra wait after the node's default delay; used only when above 0.
    float delayBeforeStartAfterInitial = 0.0f;
    MapNodeAnimationMoveType animationMoveType = MapNodeAnimationMoveType::Scale;
    bool startState = true;
    bool endState = true;
    // Scale: animate from endValue back to the object's current scale.
    bool from = false;
    std::array<float, 3> endValue{1, 1, 1};
    float animationDuration = 1.0f;
    // The end of this entry's animation completes the node.
    bool finalAnimation = false;
};

}  // namespace wagtide
