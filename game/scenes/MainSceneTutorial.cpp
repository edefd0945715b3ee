#include "game/scenes/MainSceneTutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/inventory/InventoryManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapNodeDetailsPanelManager.h"
#include "game/map/MapScreenBuilder.h"
#include "game/map/MapScreenNames.h"
#include "game/puppies/PuppyPanelScreenBuilder.h"
#include "game/scenes/MainSceneLayers.h"
#include "game/scenes/MainSceneLayout.h"
#include "game/scenes/MainSceneNames.h"
#include "game/settings/SettingsNames.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreNames.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialScreenBuilder.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/popups/SelfOpeningPopUps.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using namespace MainSceneLayout;

engine::Button* ButtonNamed(SceneObject* root, const char* name) {
    SceneObject* object = root != nullptr ? root->FindChild(name) : nullptr;
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

TutorialManager& BuildMainSceneTutorial(const MainSceneTutorialParts& scene) {
    const Layers& layers = scene.layers;
    const MapScreen& map = scene.map;
    const PuppyPanel& puppyPanel = scene.puppyPanel;
    TutorialScreenParts parts;
    parts.topBand = layers.top;
    parts.screenWidth = kScreenWidth;
    parts.bottomBandHeight = kBottomBandHeight;
    parts.instructionAt = kSelectionPanelAt;
    parts.instructionSize = kSelectionPanelSize;
    // Between the counters and the ribbon of the map node's panel.
    parts.overMapTop = kTopBandHeight + 6;
    parts.overMapHeight = 166;
    TutorialManager& tutorial = *BuildTutorialScreen(parts);
    TutorialManager* holder = &tutorial;
    scene.selfOpeningPopUps.hold = [holder](SelfOpeningPopUp kind) {
        return holder->HoldsSelfOpening(kind);
    };
    tutorial.toMapButton = map.mapManager->toMapButton;
    tutorial.toMergeScreenButton = map.boardButton;
    tutorial.tasksPanelButton = map.tasksButton;
    tutorial.closeDetailPanelButton = map.closeDetailsButton;
    tutorial.mapPanel = map.canvas;
    tutorial.puppyButton = puppyPanel.button;
    // The coins' plus opens the store (it carries the store's badge); the gems' plus too.
    tutorial.storeButton = ButtonNamed(layers.top, StoreNames::kCoinsPlusButton);
    if (SceneObject* gems = layers.top->FindChild(StoreNames::kGemsPlusButton))
        tutorial.moreStoreOpeners.push_back(gems);
    tutorial.settingsButton = ButtonNamed(layers.middle, SettingsNames::kSettingsButton);
    tutorial.gemSection = layers.top->FindChild(MainSceneNames::kGemsCounter);
    tutorial.coinSection = layers.top->FindChild(MainSceneNames::kCoinsCounter);
    tutorial.energySection = layers.top->FindChild(MainSceneNames::kEnergyCounter);
    tutorial.sellButton = layers.bottom->FindChild(MainSceneNames::kSellButton);
    tutorial.mergeScreen = layers.bottom;
    MapManager& mapManager = *map.mapManager;
    if (MapNodeDetailsPanelManager* details = mapManager.GetMapAreaNodeDetailsPanel())
        tutorial.mapQuestDetailPanel = &details->Object();
    tutorial.mapAreaIntroductionCanvas = mapManager.mapAreaIntroductionPanelCanvas;
    if (SceneObject* intro = mapManager.mapAreaIntroductionPanelCanvas)
        tutorial.mapAreaIntroductionButton = intro->FindChild(MapScreenNames::kIntroductionButton);
    tutorial.storePanel = scene.store.mainStorePopUp;
    scene.store.keepsTop = [holder] { return holder->KeepsStoreAtTop(); };
    tutorial.piggyBankClaimButton = scene.store.piggyBankButton;
    if (InventoryManager* inventory = scene.inventory) {
        tutorial.inventoryButton = inventory->inventoryButton != nullptr
                                       ? inventory->inventoryButton->GetComponent<engine::Button>()
                                       : nullptr;
        tutorial.inventoryPanel = inventory->inventoryFrame != nullptr
                                      ? &inventory->inventoryFrame->Object()
                                      : inventory->inventoryCanvas;
    }
    return tutorial;
}

}  // namespace wagtide
