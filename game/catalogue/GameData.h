#pragma once

#include "game/catalogue/Map.h"
#include "game/catalogue/MergeItems.h"
#include "game/catalogue/MergeSettings.h"
#include "game/catalogue/MergeTree.h"
#include "game/catalogue/Puppies.h"
#include "game/catalogue/StoreSettings.h"

#include <string>
#include <vector>

namespace wagtide {

class JsonPlayerData;
class JsonPlayerDataManager;

// The five part pictures of one puppy, by picture name in the asset manifest.
struct PuppyAsset {
    std::string calmHeadSprite;
    std::string excitedHeadSprite;
    std::string bodySprite;
    std::string tailSprite;
    std::string eyesSprite;
};

// The in-memory catalogue of the main scene: the six parsed content files, the app's picture
// lists (picture names from the asset manifest, e.g. "item_12") and the save record and save API.
// Managers read its fields directly; the content is read-only once loaded.
class GameData {
  public:
    // Filled by the scene; the picture of item n is at position n.
    std::vector<std::string> mergeItemImages;
    // Puppy part pictures by part id (PuppyAssetSetup::PuppyHeadId).
    std::vector<PuppyAsset> puppyImages;
    // Icon of each map building by building id.
    std::vector<std::string> mapBuildingImages;
    // Picture of each map area by area index.
    std::vector<std::string> mapAreaImages;

    // Filled by JsonPlayerDataManager::LoadJsonFiles(GameData&).
    MergeSettings mergeSettings;
    MergeTree mergeTree;
    MergeItems mergeItems;
    Puppies puppies;
    // The live save record (owned by the save API).
    JsonPlayerData* jsonPlayerData = nullptr;
    // The save API, set by the main scene's start routine.
    JsonPlayerDataManager* jsonPlayerDataManager = nullptr;
    StoreSettings storeSettings;
    Map map;
};

}  // namespace wagtide
