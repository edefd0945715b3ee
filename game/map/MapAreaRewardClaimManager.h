/*
 * Declares the component with its scene references, its run-time state and the managers it
 * borrows. SetMapRewardData must come before the other calls, and LoadMapAreaRewardClaimPanel
 * before ClaimMapAreaReward, because the claim button passes no area and relies on mapAreaIdSet.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class MapAreaRewardClaimMarkerManager;
class MapManager;
class MergeItemAnimationManager;
class PopUpFrame;
class ReadyToSpawnManager;
class TimeManager;

// Area rewards: a marker on every completed area whose reward is unclaimed, the panel it opens,
// and the claim that sends the area's clearance reward to the ready-to-spawn queue, once.
class MapAreaRewardClaimManager : public engine::Component {
  public:
    // The pointers are kept without ownership, so the objects must outlive this component or be
    // set again.
    void SetMapRewardData(MapManager* mapManager, GameData* gameData,
                          ReadyToSpawnManager* readyToSpawnManager,
                          MergeItemAnimationManager* mergeItemAnimationManager,
                          TimeManager* timeManager, JsonPlayerDataManager* jsonPlayerDataManager,
                          JsonPlayerData* jsonPlayerData);
    // May be called again whenever completion or claims change; markers already made are reused.
    void CheckMapAreaCompletion();
    void LoadMapAreaRewardClaimPanel(int mapArea, const std::string& mapAreaTitle,
                                     const std::string& mapAreaImage,
                                     const std::string& mapAreaCompletionRewardImage);
    // Bound to the panel's claim button.
    void ClaimMapAreaReward();
    void DisableMapAreaRewardClaimPanel();
    bool PanelShown() const;

    // Scene references.
    engine::SceneObject* mapAreaRewardClaimPanel = nullptr;
    // When set, it is shown and hidden in place of mapAreaRewardClaimPanel, which serves only as
    // the fallback.
    PopUpFrame* frame = nullptr;
    engine::Label* mapAreaTitle = nullptr;
    engine::Image* mapAreaImage = nullptr;
    engine::Image* mapAreaCompletionRewardImage = nullptr;
    engine::SceneObject* mapAreaRewardClaimMarkerHolder = nullptr;
    // A null result ends marker placement for that pass.
    std::function<MapAreaRewardClaimMarkerManager*(engine::SceneObject* parent)>
        mapAreaRewardClaimMarkerPrefab;

    // Run time.
    std::vector<MapAreaRewardClaimMarkerManager*> mapAreaRewardClaimButtons;
    // The area the open panel would pay; -1 when none is chosen.
    int mapAreaIdSet = -1;

  private:
    // Takes the position in mapAreaRewardClaimButtons, not an area id.
    void MarkerClicked(int markerId);
    bool RewardDue(int mapAreaId) const;

    MapManager* mapManager = nullptr;
    GameData* gameData = nullptr;
    ReadyToSpawnManager* readyToSpawnManager = nullptr;
    MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
    TimeManager* timeManager = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    JsonPlayerData* jsonPlayerData = nullptr;
};

}  // namespace wagtide
