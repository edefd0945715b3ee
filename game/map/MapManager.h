#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/map/MapNodeClaim.h"
#include "game/map/MapTypes.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BranchViewManager;
class CurrencyManager;
class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class MapAreaManager;
class MapAreaNodeManager;
class MapAreaNodeMarkerManager;
class MapAreaRewardClaimManager;
class MapBuildingManager;
class MapNodeDetailsPanelManager;
class PuppyAnimationManager;
class MapQuestCompletionChecker;
class MergeGridManager;
class MergeItemAnimationManager;
class PopUpFrame;
class PopUpManager;
class ReadyToSpawnManager;
class TimeManager;

// The map: loads the area scenes across frames, reconciles every area with the save, runs the
// node and area states (unlocking, markers, the completion chain), the area introduction, and
// the details panel's claim. One per main scene, living and dying with it.
class SelfOpeningPopUps;

class MapManager : public engine::Component {
  public:
    static constexpr const char* kTag = "MapManager";
    static constexpr int kFirstMapAreaSceneIndex = 2;

    // What the map talks to beyond its own screen, handed over once (by the main scene's
    // composition root, after the board, the puppies and the settings have loaded). The
    // pointers may be null where a scene or a test has no such part.
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
        MergeGridManager* mergeGridManager = nullptr;
        CurrencyManager* currencyManager = nullptr;
        ReadyToSpawnManager* readyToSpawnManager = nullptr;
        BranchViewManager* branchViewManager = nullptr;
        TimeManager* timeManager = nullptr;
        PopUpManager* popUpManager = nullptr;
        // The buildings placed on the map's areas.
        MapBuildingManager* mapBuildingManager = nullptr;
        // Where an introduction that opens by itself waits its turn (the tutorial may hold it).
        SelfOpeningPopUps* selfOpeningPopUps = nullptr;
    };

    // Takes the links and starts loading the map's area scenes.
    void LoadMap(const Links& links);
    // Takes the links only (the map's tests build the areas themselves and call LoadMapAreas).
    void TakeLinks(const Links& links);
    // True once the areas are loaded and reconciled with the save.
    bool MapLoaded() const { return mapLoaded_; }

    MapAreaManager* GetMapArea(int mapAreaId) const;
    const std::vector<MapAreaManager*>& GetMapAreas() const { return mapAreaManagers; }
    const std::vector<MapAreaNodeManager*>& GetActiveMapNodes() const { return activeMapAreaNodes; }
    MapBuildingManager* GetMapBuildingManager() const {
        return links_ ? links_->mapBuildingManager : nullptr;
    }
    MapNodeDetailsPanelManager* GetMapAreaNodeDetailsPanel() const {
        return mapNodeDetailsPanelManager;
    }
    // The spot on the map where a building stands (an area's building site), or null.
    engine::SceneObject* GetBuildingSite(int buildingId) const;

    void SetMapAreaNodeActive(MapAreaNodeManager* node);
    void UnlockMapAreaNode(MapAreaNodeSettings settings);
    void PlayMapAreaNodeAnimationAndCompleteIt(MapAreaNodeManager* node);
    void SetMapAreaNodeCompleted(MapAreaNodeManager* node);
    void SetMapAreaCompleted(int mapAreaIdSet);
    void LoadMapAreaIntroduction(int mapAreaId);
    // Bound to the introduction panel's button.
    void MapAreaIntroductionRead();
    // Bound to building objects on the map.
    void ShowBuilding(int buildingId);

    // The quest side: the details panel of a node, its claim, the experience table.
    void LoadMapAreaNodeDetailsPanel(MapAreaNodeManager* node);
    // Bound to the details panel's claim button.
    void CompleteMergeQuestAttempt();
    int GetXpValueForMergeItem(int branchItemId) const;

    // Moves the map camera to a world point over half a second.
    void MoveCameraTo(engine::Vec2 worldPosition);
    // The navigation tells the map when the map screen opens (a pending introduction shows then).
    void MapShown();
    // The first open area not yet restored (the one the player works on), or null when every
    // open area is restored.
    MapAreaManager* AreaBeingRestored() const;
    // Its title's localization term ("MAP/" + its title), or "" without one.
    std::string AreaTitleTerm(const MapAreaManager& area) const;

    // Scene references.
    MapQuestCompletionChecker* mapQuestCompletionChecker = nullptr;
    MapNodeDetailsPanelManager* mapNodeDetailsPanelManager = nullptr;
    MapAreaRewardClaimManager* mapAreaRewardClaimManager = nullptr;
    // The puppy on the map, by its home.
    PuppyAnimationManager* mapPuppy = nullptr;
    std::function<MapAreaNodeMarkerManager*(engine::SceneObject* parent)> mapAreaNodeMarkerPrefab;
    engine::SceneObject* mapAreaNodeHolder = nullptr;
    engine::Button* toMapButton = nullptr;
    engine::SceneObject* mapCamera = nullptr;
    engine::SceneObject* mapAreaIntroductionPanelCanvas = nullptr;
    PopUpFrame* mapAreaIntroductionPanel = nullptr;
    engine::Label* mapAreaIntroductionTitle = nullptr;
    engine::Label* mapAreaIntroductionText = nullptr;
    engine::SceneObject* badge = nullptr;
    // How many area scenes there are (indices from kFirstMapAreaSceneIndex on).
    int mapAreaSceneCount = 0;
    // Whether the map screen is showing (the introduction waits for it).
    std::function<bool()> mapScreenShown;
    // More of the map's objects whose pictures are prepared once the map has loaded (the
    // backdrop, the markers' layer), beside the areas.
    std::vector<engine::SceneObject*> pictureRoots;
    // Whether another pop-up is open (the introduction waits until it closes).
    std::function<bool()> otherPopUpShown;

    // Run time.
    std::vector<MapAreaNodeManager*> activeMapAreaNodes;
    std::vector<MapAreaManager*> mapAreaManagers;
    std::vector<MapAreaNodeMarkerManager*> mapAreaNodeMarkers;
    int mapAreaIntroductionIdSet = -1;
    int totalMapAreasLoaded = 0;
    int totalXp = 0;
    MapAreaNodeManager* mapAreaNodeManagerOpenedForDetailsPanel = nullptr;

    // Called once the areas are loaded (the navigation and the tests listen).
    std::vector<std::function<void()>> onMapLoaded;
    // Raised when a node is completed or an area changes, for views that show progress.
    std::vector<std::function<void()>> onMapProgress;

    // Steps of the loading, public for tests that build areas without scenes.
    void LoadMapAreas();

  protected:
    void Awake() override;

  private:
    void LoadNextMapAreaScene(int sceneIndex);
    void ReunlockAfterCompletedNodes();
    void SetMapAreaNodeMarker(MapAreaNodeMarkerManager* marker, MapAreaNodeManager* node);
    bool IsActiveNode(const MapAreaNodeManager* node) const;
    MapNodeClaim Claims();
    // The views of what a claim or an opening did: the areas' looks and introductions, the
    // opened nodes' markers, the buildings, the board's marks.
    void ShowOpened(const MapNodeClaimed& opened);
    // The save holds the claim: the marker goes, the save is written, the animation plays.
    void ShowClaimed(MapAreaNodeManager* node, const MapNodeClaimed& claimed);
    void ShowIntroduction(int mapAreaId);
    void RaiseProgress();
    // The pictures of the claimed items fly from the details panel into the node's spot.
    void FlyHandedInItemsTo(const MapAreaNodeManager& node) const;
    void PrepareMapPictures();

    // The save's record, or null before the links are handed over.
    JsonPlayerData* PlayerSave() const { return links_ ? &links_->jsonPlayerData : nullptr; }

    std::optional<Links> links_;
    bool mapLoaded_ = false;
    bool introductionWaiting_ = false;
    bool loadStarted_ = false;
    int pendingIntroduction_ = -1;
};

}  // namespace wagtide
