#include "game/scenes/MainScene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/AdsManager.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/board/MergeBoardBuilder.h"
#include "game/board/MergeGridManager.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnScreenBuilder.h"
#include "game/board/SelectionManager.h"
#include "game/board/hints/MergeHintsBuilder.h"
#include "game/board/timers/TimeManager.h"
#include "game/branchview/BranchViewManager.h"
#include "game/branchview/BranchViewScreenBuilder.h"
#include "game/buildings/MapBuildingManager.h"
#include "game/buildings/ToolShedManager.h"
#include "game/buildings/ToolShedScreenBuilder.h"
#include "game/inventory/InventoryButtonScreenBuilder.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/map/MapManager.h"
#include "game/map/MapNavigationManager.h"
#include "game/map/MapScreenBuilder.h"
#include "game/map/TasksManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CurrencyViewManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperiencePanelScreenBuilder.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/progression/TopBarScreenBuilder.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyPanelScreenBuilder.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/puppies/PuppyQuestRecheck.h"
#include "game/puppies/PuppyScreenBuilder.h"
#include "game/puppies/PuppyScreenNavigation.h"
#include "game/purchases/InAppManager.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneLayers.h"
#include "game/scenes/MainSceneLayout.h"
#include "game/scenes/MainSceneNames.h"
#include "game/scenes/MainSceneServices.h"
#include "game/scenes/MainSceneTutorial.h"
#include "game/scenes/MapAreaScenes.h"
#include "game/scenes/ThemeMusic.h"
#include "game/services/AudioManager.h"
#include "game/services/StatisticsUploadManager.h"
#include "game/services/notifications/PushNotificationManager.h"
#include "game/settings/SettingsScreenBuilder.h"
#include "game/startup/GameManager.h"
#include "game/store/StoreLoader.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreScreenBuilder.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/store/WheelScreenBuilder.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/PopUpMessage.h"
#include "game/ui/popups/SelfOpeningPopUps.h"
#include "game/ui/popups/ToastManager.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using namespace MainSceneLayout;

// The selection panel's hint fits under its title at this size beside the map button.
constexpr float kSelectionBodyTextSize = 31;
constexpr float kSelectionButtonSpacing = 24;

// The managers that are not part of the board's own content, each on its own object.
struct Managers {
    GameManager* game = nullptr;
    MainSceneGraph* graph = nullptr;
    CurrencyManager* currency = nullptr;
    CurrencyViewManager* currencyView = nullptr;
    ExperienceManager* experience = nullptr;
    ExperienceViewManager* experienceView = nullptr;
    TimeManager* time = nullptr;
    PuppyManager* puppies = nullptr;
    PuppyQuestManager* puppyQuests = nullptr;
    StatisticsUploadManager* statisticsUpload = nullptr;
    PushNotificationManager* pushNotifications = nullptr;
    AdsManager* ads = nullptr;
    InAppManager* inApp = nullptr;
    StoreManager* store = nullptr;
    StoreLoader* storeLoader = nullptr;
    WheelOfFortuneManager* wheel = nullptr;
    MapBuildingManager* mapBuildings = nullptr;
    ToolShedManager* toolShed = nullptr;
    PopUpManager* popUp = nullptr;
    SelfOpeningPopUps* selfOpeningPopUps = nullptr;
};

// Puts one component of type T on a new named child. The child object holds the component; the
// caller gets a plain pointer that must not be deleted.
template <class T>
T* AddManager(SceneObject* parent, const char* name) {
    return parent->CreateChild(name)->AddComponent<T>();
}

Managers CreateManagers(GameContext& context, MainSceneServices& services) {
    SceneObject* root = SceneObject::Create("Managers");
    Managers m;
    // The start routine's object comes first; its manager, which needs the clock, is added once
    // the clock is made.
    SceneObject* start = root->CreateChild(MainSceneNames::kGameManager);
    m.graph = AddManager<MainSceneGraph>(root, MainSceneNames::kMainSceneGraph);
    m.currency = AddManager<CurrencyManager>(root, "CurrencyManager");
    m.currencyView = AddManager<CurrencyViewManager>(root, "CurrencyViewManager");
    // A reward's counter ticks up as the reward lands on it.
    m.currencyView->tickSeconds = 0.45f;
    m.currencyView->tickDelaySeconds = 0.35f;
    m.experience = AddManager<ExperienceManager>(root, "ExperienceManager");
    m.experienceView = AddManager<ExperienceViewManager>(root, "ExperienceViewManager");
    m.time = root->CreateChild("TimeManager")->AddComponent<TimeManager>(context.wallClock);
    m.game = start->AddComponent<GameManager>(*services.jsonPlayerDataManager, services.gameData,
                                              m.time);
    m.graph->ConnectTo(*m.game);
    m.puppies = AddManager<PuppyManager>(root, "PuppyManager");
    m.puppyQuests = AddManager<PuppyQuestManager>(root, "PuppyQuestManager");
    m.statisticsUpload =
        root->CreateChild("StatisticsUploadManager")
            ->AddComponent<StatisticsUploadManager>(StatisticsUploadManager::Links{
                .jsonPlayerDataManager = *services.jsonPlayerDataManager,
                .web = context.web,
                .random = context.random,
                .contentServerBaseAddress = context.settings.contentServerBaseAddress,
                .probeAddress = ProbeAddress(context)});
    m.pushNotifications = AddManager<PushNotificationManager>(root, "PushNotificationManager");
    m.inApp = AddManager<InAppManager>(root, "InAppManager");
    // The advertising service comes up through the scene's initialiser.
    SceneObject* initializerObject = SceneObject::Create("AdsInitializer");
    initializerObject->SetTag(AdsInitializer::kTag);
    auto* initializer = initializerObject->AddComponent<AdsInitializer>();
    initializer->adsService = context.services.ads;
    m.ads = root->CreateChild("AdsManager")
                ->AddComponent<AdsManager>(context.services.ads, initializer);
    m.store = AddManager<StoreManager>(root, "StoreManager");
    m.storeLoader = AddManager<StoreLoader>(root, "StoreLoader");
    m.wheel = AddManager<WheelOfFortuneManager>(root, "WheelOfFortuneManager");
    m.mapBuildings = AddManager<MapBuildingManager>(root, "MapBuildingManager");
    m.toolShed = AddManager<ToolShedManager>(root, MainSceneNames::kToolShed);
    m.mapBuildings->mapBuildings = {m.toolShed};
    m.popUp = AddManager<PopUpManager>(root, PopUpManager::kObjectName);
    // The wheel, the level-up panel and the map's introductions open by themselves: they wait
    // while the tutorial's step points at something they would cover.
    m.selfOpeningPopUps = AddManager<SelfOpeningPopUps>(root, "SelfOpeningPopUps");
    m.graph->selfOpeningPopUps = m.selfOpeningPopUps;
    return m;
}

MergeBoard BuildBoard(const Layers& layers, engine::Random& random) {
    SceneObject* area =
        MakeChild(layers.bottom, MainSceneNames::kBoardArea, {0, 0}, kBoardAt, kBoardSize);
    // The board lies in the bottom band but also uses the drag canvas and the flying image layer,
    // so CreateLayers must have run before this.
    MergeBoardOptions options;
    options.gridWidth = kColumns;
    options.gridHeight = kRows;
    options.boardCanvas = layers.main->GetComponent<engine::Canvas>();
    options.dragCanvas = layers.drag->GetComponent<engine::Canvas>();
    options.flyingImageParent = layers.flyingImages;
    options.random = &random;
    return BuildMergeBoard(area, options);
}

SelectionManager* BuildSelection(const Layers& layers) {
    SceneObject* area = MakeChild(layers.bottom, MainSceneNames::kSelectionArea, {0, 0},
                                  kSelectionPanelAt, kSelectionPanelSize);
    SelectionManager* selection = BuildSelectionPanel(area, kSelectionPanelSize);
    AddSelectionHintAndButtonRow(*selection, kSelectionBodyTextSize, kSelectionButtonSpacing);
    return selection;
}

void AssignBoard(MainSceneGraph& game, const MergeBoard& board,
                 DropPanelEventHandler* inventoryDrop, DropPanelEventHandler* puppyDrop) {
    game.dragAndDropManager = board.dragAndDropManager;
    game.inventoryDrop = inventoryDrop;
    game.puppyDrop = puppyDrop;
}

void AssignProgression(const Managers& m) {
    MainSceneGraph& game = *m.graph;
    game.currencyViewManager = m.currencyView;
    game.experienceViewManager = m.experienceView;
    if (engine::Engine* engine = engine::Engine::Current()) {
        game.device = &engine->GetBackend().Platform();
    }
}

// The one audio manager of the run: made with the first main scene, kept across reloads.
AudioManager* CreateAudioManager() {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    // Set on every call and not just for a new manager, so one kept from an earlier main scene
    // also gets the sound backend of the current engine.
    if (engine::Engine* engine = engine::Engine::Current())
        audio->audio = &engine->GetBackend().Sound();
    return audio;
}

void AssignServices(const Managers& m, GameContext& context) {
    m.graph->statisticsUploadManager = m.statisticsUpload;
    if (context.services.notifications != nullptr)
        m.pushNotifications->UseService(*context.services.notifications);
}

// The screen goes on the pop-up layer, but the button that opens it goes in the middle band.
SettingsScreen BuildSettings(const Layers& layers, MainSceneServices& services,
                             GameContext& context) {
    SettingsScreenOptions options;
    options.gameData = &services.gameData;
    options.web = &context.web;
    options.random = &context.random;
    if (engine::Engine* engine = engine::Engine::Current())
        options.device = &engine->GetBackend().Platform();
    options.contentServerBaseAddress = context.settings.contentServerBaseAddress;
    options.probeAddress = ProbeAddress(context);
    SettingsScreen screen = BuildSettingsScreen(layers.popUps, options);
    ButtonView button = BuildSettingsButton(layers.middle, screen, kSettingsButtonDiameter);
    // Anchor {1, 0} is the band's top right corner, so the button keeps its distance from that
    // corner when the band grows taller.
    Place(*button.root, {1, 0}, kSettingsButtonAt,
          {kSettingsButtonDiameter, kSettingsButtonDiameter});
    return screen;
}

// The purchases and the store use the platform's services, random numbers and clock of this run.
void AssignMonetization(const Managers& m, GameContext& context) {
    MainSceneGraph& game = *m.graph;
    game.purchaseService = context.services.purchases;
    game.random = &context.random;
    game.wallClock = &context.wallClock;
}

void AssignGameManager(const Managers& m, const MergeBoard& board, SelectionManager& selection,
                       ReadyToSpawnManager& readyToSpawn, MainSceneServices& services) {
    MainSceneGraph& game = *m.graph;
    game.jsonPlayerDataManager = services.jsonPlayerDataManager.get();
    game.gameData = &services.gameData;
    game.currencyManager = m.currency;
    game.timeManager = m.time;
    game.mergeGridManager = board.mergeGridManager;
    game.readyToSpawnManager = &readyToSpawn;
    game.selectionManager = &selection;
    game.experienceManager = m.experience;
    game.mergeItemAnimationManager = board.mergeItemAnimationManager;
    game.pushNotificationManager = m.pushNotifications;
    game.adsManager = m.ads;
    game.inAppManager = m.inApp;
    game.mapBuildingManager = m.mapBuildings;
    game.popUpManager = m.popUp;
    game.puppyManager = m.puppies;
    game.puppyQuestManager = m.puppyQuests;
    game.storeManager = m.store;
    game.wheelOfFortuneManager = m.wheel;
    StoreManager* store = m.store;
    WheelOfFortuneManager* wheel = m.wheel;
    game.adRewards.energyAdCompleted = [store] { store->EnergyAdCompleted(); };
    game.adRewards.dailyShopOfferAdCompleted = [store] { store->DailyShopOfferAdCompleted(); };
    game.adRewards.doubleRewardClaim = [wheel] { wheel->DoubleRewardClaim(); };
    game.adRewards.checkWheel = [wheel] { wheel->CheckWheel(); };
}

void AssignPuppies(const Managers& m, const PuppyPanel& panel, SceneObject* puppyScreensLayer,
                   SceneObject* abovePuppyScreens, MainSceneServices& services,
                   GameContext& context) {
    engine::Random& random = context.random;
    PuppyManager& puppies = *m.puppies;
    puppies.puppyScreenPrefabParentToSet = puppyScreensLayer;
    puppies.puppyScreenPrefab = [&random, abovePuppyScreens](SceneObject* parent) {
        PuppyScreen screen = BuildPuppyScreen(parent, &random);
        if (abovePuppyScreens && screen.PuppyScreenObject)
            screen.PuppyScreenObject->SetSiblingIndex(abovePuppyScreens->SiblingIndex());
        return screen;
    };
    m.graph->boardPuppy = panel.puppy;
    PuppyQuestManager& quests = *m.puppyQuests;
    if (BranchViewManager* branchView = m.graph->branchViewManager) {
        quests.openBranchView = [branchView, life = branchView->Life()](int itemId) {
            if (life.Alive()) branchView->LoadBranchView(itemId);
        };
    }
    quests.random = &random;
    if (AdsManager* ads = m.ads) {
        quests.questResetAd.showThroughAdsManager = [ads, life = ads->Life()] {
            if (life.Alive()) ads->ShowAd(AddType::PuppyQuestReset);
        };
        m.graph->adRewards.puppyQuestResetAdWatchCompleted = [&quests, life = quests.Life()] {
            if (life.Alive()) quests.PuppyQuestResetAdWatchCompleted();
        };
    } else {
        quests.questResetAd.adsService = context.services.ads;
    }
    PopUpManager* popUp = m.popUp;
    quests.notices.show = [popUp, life = popUp->Life()](std::string_view term) {
        if (life.Alive() && term == PuppyNoticeTerms::kNoAdLoaded)
            popUp->Show(PopUpMessage::NoAdLoaded);
    };
    // Until the map's tasks panel arrives, the board's re-checks go to the puppy quests alone.
    services.puppyQuestRecheck = std::make_unique<PuppyQuestRecheck>(m.puppyQuests);
    m.graph->tasksManager = services.puppyQuestRecheck.get();
    PuppyScreenNavigation& navigation =
        *SceneObject::Create("PuppyScreenNavigation")
             ->AddComponent<PuppyScreenNavigation>(*m.puppies, m.puppyQuests, panel.puppy);
    if (panel.button) {
        panel.button->onClick.AddPersistentListener([&navigation, life = navigation.Life()] {
            if (life.Alive()) navigation.OpenActivePuppyScreen();
        });
    }
}

void BuildStore(const Managers& m, const Layers& layers, GameContext& context) {
    BuildStoreViews(layers.popUps, *m.store, *m.storeLoader);
    BindStoreOpeners(layers.top, *m.store);
    StoreManager* store = m.store;
    m.inApp->setOptionPrice = [store](ShopOptionType type, int index, const std::string& price) {
        store->SetPackPrice(type, index, price);
    };
    m.inApp->playCreditAnimation = [store](ConsumableType currency) {
        store->PlayCreditAnimation(currency);
    };
    BuildWheelOfFortune(layers.popUps, *m.wheel, context.random);
}

// The bag's screen behind the inventory button, the merge hints on the board and the branch
// view behind the selection panel's info button.
void AddBagHintsAndBranchView(const Layers& layers, const MergeBoard& board,
                              SelectionManager& selection, DropPanelEventHandler* inventoryDrop,
                              const Managers& managers, MainSceneServices& services) {
    MainSceneGraph& game = *managers.graph;
    InventoryManager* inventory =
        BuildInventoryScreen(layers.popUps, inventoryDrop ? &inventoryDrop->Object() : nullptr);
    PopUpManager* popUps = managers.popUp;
    MergeGridManager* grid = board.mergeGridManager;
    inventory->showBoardFull = [grid, popUps, life = popUps->Life()] {
        if (!life.Alive()) return;
        if (grid != nullptr) {
            grid->ShowBoardFull();
        } else {
            popUps->LoadPopUpInventoryFull();
        }
    };
    game.inventoryManager = inventory;
    BuildMergeHints(board, layers.flyingImages, layers.popUps);
    BranchViewManager* branchView = BuildBranchView(layers.popUps);
    BuildInfoButton(selection, *branchView);
    game.branchViewManager = branchView;
    // Building 0 is the tool shed.
    if (services.gameData.mapBuildingImages.empty())
        services.gameData.mapBuildingImages.push_back("tool_shed_0");
}

void AssignSettings(MainSceneGraph& game, const SettingsScreen& settings, AudioManager* audio) {
    game.audioManager = audio;
    game.languageManager = settings.languageManager;
    game.musicSlider = settings.musicSlider;
    game.sfxSlider = settings.sfxSlider;
}

// The map: its area scenes (one per area file), its world, screen and pop-ups, the board's map
// button, and its managers' places in the wiring.
MapScreen BuildMap(GameContext& context, const Layers& layers, const Managers& managers,
                   const MergeBoard& board, MainSceneServices& services) {
    MapScreenParts parts;
    parts.camera = layers.camera;
    parts.popUps = layers.popUps;
    parts.boardButtonRow = MakeChild(layers.bottom, "MapButtonColumn", {0, 0}, kMapButtonColumnAt,
                                     kMapButtonColumnSize);
    parts.badge = managers.experienceView->nonPopUpBadge;
    parts.topBand = layers.top;
    parts.gameData = &services.gameData;
    const MapAreaScenes scenes = RegisterMapAreaScenes(context.files.ResourcePath() / "scenes");
    parts.mapAreaSceneCount = scenes.count;
    parts.mapSize = scenes.mapSize;
    for (int id = 0; id < parts.mapAreaSceneCount; ++id)
        services.gameData.mapAreaImages.push_back("map_area_" + std::to_string(id));
    const MapScreen map = BuildMapScreen(parts);
    map.navigation->boardObjects = {layers.background, layers.middle, layers.bottom};
    MainSceneGraph& game = *managers.graph;
    game.mapManager = map.mapManager;
    game.mapQuestCompletionChecker = map.checker;
    game.mapTasksManager = map.tasksManager;
    game.mapPuppy = map.mapPuppy;
    (void)board;
    return map;
}

// The board's re-checks go to the map's tasks, which re-check the puppy's quests as well.
void ConnectMapTasks(const Managers& managers) {
    MainSceneGraph& game = *managers.graph;
    TasksManager* tasks = game.mapTasksManager;
    if (tasks == nullptr) return;
    PuppyQuestManager* quests = managers.puppyQuests;
    if (quests) {
        tasks->checkPuppyQuests = [quests, life = quests->Life()] {
            if (life.Alive()) quests->CheckQuestCompletion();
        };
    }
    game.tasksManager = tasks;
}

}  // namespace

void BuildMainScene(engine::Scene& /*scene*/, GameContext& context) {
    AudioManager* audio = CreateAudioManager();
    MainSceneServices* services = MainSceneServices::Create(context);
    services->Object().AddComponent<ThemeMusic>();
    const Managers managers = CreateManagers(context, *services);
    const Layers layers = CreateMainSceneLayers();

    BuildTopBar(layers.top, *managers.currencyView, *managers.experienceView, *managers.experience);
    DropPanelEventHandler* inventoryDrop =
        BuildInventoryButton(layers.middle, kInventoryButtonAt, kRoundButtonDiameter);
    const PuppyPanel puppyPanel = BuildPuppyPanel(layers.middle, kPuppyPanelAt, kPuppyPanelSize,
                                                  services->gameData, &context.random);
    ReadyToSpawnManager* readyToSpawn = BuildReadyToSpawnSlot(
        layers.middle, kReadyToSpawnButtonAt, kRoundButtonDiameter, services->gameData);
    const MergeBoard board = BuildBoard(layers, context.random);
    SelectionManager* selection = BuildSelection(layers);
    BuildExperiencePanel(layers.popUps, *managers.experienceView, *managers.experience,
                         services->gameData);
    // The map's pop-ups come before the branch view, which opens over them.
    const MapScreen map = BuildMap(context, layers, managers, board, *services);
    // The puppy screens open below the level-up pop-up and everything built after it.
    SceneObject* abovePuppyScreens = layers.popUps->FindChild(MainSceneNames::kExperiencePanel);
    BuildStore(managers, layers, context);
    AddBagHintsAndBranchView(layers, board, *selection, inventoryDrop, managers, *services);
    const SettingsScreen settings = BuildSettings(layers, *services, context);
    // Last on the pop-up layer: the general message shows above the other pop-ups.
    BuildToolShedScreen(layers.popUps, *managers.toolShed);
    managers.toolShed->readyToSpawn = &readyToSpawn->Object();
    managers.toolShed->random = &context.random;
    BuildPopUpPanel(layers.popUps, *managers.popUp);
    // Above even the general pop-up: refusals are said without stopping play.
    BuildToast(layers.popUps);

    AssignBoard(*managers.graph, board, inventoryDrop, puppyPanel.drop);
    AssignProgression(managers);
    AssignMonetization(managers, context);
    AssignGameManager(managers, board, *selection, *readyToSpawn, *services);
    AssignServices(managers, context);
    AssignSettings(*managers.graph, settings, audio);
    AssignPuppies(managers, puppyPanel, layers.popUps, abovePuppyScreens, *services, context);
    ConnectMapTasks(managers);
    TutorialManager& tutorial =
        BuildMainSceneTutorial({.layers = layers,
                                .map = map,
                                .puppyPanel = puppyPanel,
                                .store = *managers.store,
                                .inventory = managers.graph->inventoryManager,
                                .selfOpeningPopUps = *managers.selfOpeningPopUps});
    managers.graph->tutorialManager = &tutorial;
}

}  // namespace wagtide
