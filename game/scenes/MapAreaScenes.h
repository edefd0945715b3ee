#pragma once

#include <filesystem>
#include <vector>

#include "game/map/MapAreaContent.h"

namespace wagtide {

class MapAreaManager;

// The map's areas are packaged one scene per area file: content/scenes/map_area_<id>.json is
// scene MapManager::kFirstMapAreaSceneIndex + its position, loaded additively beside the main
// scene. Registers those scenes (again on every call, so a changed folder takes effect) and
// returns how many there are and the size of the map that holds them all.
struct MapAreaScenes {
    int count = 0;
    engine::Vec2 mapSize;  // from the map's origin to the far corner of the farthest area
};
MapAreaScenes RegisterMapAreaScenes(const std::filesystem::path& scenesFolder);

// Builds one area from its content: a world canvas at the area's place holding its pictures,
// its building sites and its nodes, with the area's MapAreaManager (tagged "MapAreaManager").
MapAreaManager* BuildMapArea(const MapAreaContent& content);

}  // namespace wagtide
