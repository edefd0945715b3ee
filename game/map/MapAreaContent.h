#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/map/MapTypes.h"

namespace wagtide {

// An area of the map as its designer writes it: one JSON file in content/scenes/ per area
// ("map_area_<id>.json"). Objects are named pictures placed in the area (positions of their
// centres, in map units, from the area's top-left corner); the dirty states, the nodes' restored
// looks and animations name objects by their names. Field names are those of the area's
// managers.
struct MapAreaObjectContent {
    std::string name;
    std::string picture;
    engine::Vec2 position;
    engine::Vec2 size;
    float rotation = 0.0f;
    bool active = true;
    // A building stands on this object when set (the building's id).
    int buildingSite = -1;
};

struct MapObjectContent {
    std::string objectToChange;
    bool enable = false;
};

struct MapObjectListContent {
    std::string mapObjectListName;
    std::vector<MapObjectContent> mapObjectsToEnableOrDisable;
};

struct MapNodeAnimationContent {
    std::string objectToAnimate;
    float delayBeforeStartAfterInitial = 0.0f;
    MapNodeAnimationMoveType animationMoveType = MapNodeAnimationMoveType::Scale;
    bool startState = true;
    bool endState = true;
    bool from = false;
    std::array<float, 3> endValue{1, 1, 1};
    float animationDuration = 1.0f;
    bool finalAnimation = false;
};

struct MapNodeContent {
    int mapAreaNodeId = 0;
    engine::Vec2 position;
    std::vector<MergeItemSum> mergeItemsRequired;
    std::vector<MapAreaNodeSettings> nextNodesToUnlock;
    std::vector<MapObjectContent> objectsToEnableOrDisable;
    float defaultDelay = 0.5f;
    std::vector<MapNodeAnimationContent> objectsToAnimate;
};

struct MapAreaContent {
    int mapAreaId = 0;
    // The area's picture in panels (GameData.mapAreaImages).
    std::string picture;
    // Top-left corner and size of the area on the map, in map units.
    engine::Vec2 position;
    engine::Vec2 size;
    std::vector<MapAreaObjectContent> objects;
    std::vector<MapObjectListContent> initialDirtyStates;
    std::vector<MapNodeContent> nodes;
    std::string sourceName;
};

// Reads one area file; a broken file gives nothing and one problem line per fault found.
std::optional<MapAreaContent> ParseMapAreaContent(std::string_view text,
                                                  std::string_view sourceName,
                                                  std::vector<std::string>& problems);
// Every "map_area_*.json" file of the folder, ordered by area id; broken files are logged and
// left out.
std::vector<MapAreaContent> LoadMapAreaContents(const std::filesystem::path& folder);

// What the content of all areas refers to, checked together: area ids 0.. without gaps, node ids
// equal to positions and at least one node per area, objects named in states and animations
// exist in their area, follow-up nodes exist, every required item is a catalogue item.
// Returns one line per problem.
std::vector<std::string> CheckMapAreaContents(const std::vector<MapAreaContent>& areas,
                                              int catalogueItemCount);

}  // namespace wagtide
