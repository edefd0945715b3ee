#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace wagtide {

class GameData;
class MapManager;
class MapNavigationManager;
class TasksManager;
class MapQuestCompletionChecker;
class ExperienceViewManager;
class PuppyAnimationManager;

// The map's part of the main scene.
struct MapScreen {
    MapManager* mapManager = nullptr;
    MapQuestCompletionChecker* checker = nullptr;
    TasksManager* tasksManager = nullptr;
    MapNavigationManager* navigation = nullptr;
    // The puppy on the map (the puppy manager loads it).
    PuppyAnimationManager* mapPuppy = nullptr;
    // The board's map button (carries the board's tasks badge).
    engine::SceneObject* mapButton = nullptr;
    // The map's own screen layer and its buttons (back to the board, the tasks).
    engine::SceneObject* canvas = nullptr;
    engine::Button* boardButton = nullptr;
    engine::Button* tasksButton = nullptr;
    // The node details panel's close button.
    engine::Button* closeDetailsButton = nullptr;
};

struct MapScreenParts {
    engine::SceneObject* camera = nullptr;          // the main camera's object
    engine::SceneObject* popUps = nullptr;          // the pop-up layer
    engine::SceneObject* boardButtonRow = nullptr;  // where the board's map button goes
    engine::SceneObject* badge = nullptr;           // the experience badge (fly-in target)
    engine::SceneObject* topBand = nullptr;         // the counters' band, shown over the map too
    GameData* gameData = nullptr;
    int mapAreaSceneCount = 0;
    // The map's size in map units: its areas stacked from the home at the bottom upwards. An
    // empty map (no area files) keeps the size of one area so the camera has room.
    engine::Vec2 mapSize{1600, 1300};
};

// Builds the map world (backdrop, marker layer, the puppy's spot), the map's screen buttons
// (back to the board, tasks), its pop-ups (area introduction, node details, area reward, tasks)
// and its managers, and the board's map button.
MapScreen BuildMapScreen(const MapScreenParts& parts);

}  // namespace wagtide
