#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class GameData;
class JsonPlayerData;
class MapManager;
class MergeGridManager;
class MergeItemManager;
struct MergeItemInField;

// Decides from what lies on the board whether each active node's items are all there: board
// items a node wants carry a green check mark, and a node whose items are all there shows the
// badge of its marker and of both tasks buttons.
class MapQuestCompletionChecker : public engine::Component {
  public:
    void LoadMapQuestCompletionChecker(MapManager* mapManager, MergeGridManager* mergeGridManager,
                                       JsonPlayerData* jsonPlayerData, GameData* gameData);
    void CheckMapQuestCompletion();

    // Scene references: the badges on the board's and on the map's tasks buttons.
    engine::SceneObject* taskPanelCheckMarkMergeGrid = nullptr;
    engine::SceneObject* taskPanelCheckMarkMergeMap = nullptr;

    std::vector<MergeItemManager*> checkMarkActiveMergeItemManagers;

  private:
    MapManager* mapManager = nullptr;
    JsonPlayerData* jsonPlayerData = nullptr;
    GameData* gameData = nullptr;
    std::vector<MergeItemInField>* mergeItemInField = nullptr;
};

}  // namespace wagtide
