#include "game/map/MapScreenBuilder.h"

#include "game/buildings/BuildingOptionManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiSpace.h"
#include "game/branchview/BranchViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/map/CameraMovement.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapAreaRewardClaimManager.h"
#include "game/map/MapAreaRewardClaimMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapMarkerScale.h"
#include "game/map/MapNavigationManager.h"
#include "game/map/MapNodeDetailsPanelManager.h"
#include "game/map/MapQuestCompletionChecker.h"
#include "game/map/MapScreenNames.h"
#include "game/map/MapTapHandler.h"
#include "game/map/TaskMapQuestManager.h"
#include "game/map/TaskSectionMapManager.h"
#include "game/map/TasksManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyViewBuilder.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiBadge.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiProgressBar.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace MapScreenNames;

constexpr int kBackdropOrder = -10;
constexpr int kMarkerOrder = 10;
constexpr int kMapCanvasOrder = 5;
constexpr int kDetailSlots = 6;
constexpr int kRowSlots = 4;
// The dock along the map's bottom edge that holds its round buttons (canvas units).
constexpr float kDockHeight = 236;
constexpr float kDockButton = 164;
constexpr float kDockButtonLift = 58;
// How far a marker (node pin or area reward) reaches above its spot at scale 1 (map units).
constexpr float kMarkerRise = 172;

engine::Label* Term(engine::Label* label, const char* term) {
    label->Object().AddComponent<engine::LocalizedText>()->SetTerm(term);
    return label;
}

SceneObject* WorldCanvas(const char* name, int order, Vec2 mapSize) {
    SceneObject* root = SceneObject::Create(name);
    root->SetAnchor({0, 0});
    root->SetPivot({0, 0});
    root->SetSizeDelta(mapSize);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->sortOrder = order;
    return root;
}

SceneObject* WorldObject(SceneObject* parent, std::string name, Vec2 centre, Vec2 size) {
    SceneObject* object = SceneObject::Create(std::move(name), parent);
    object->SetAnchor({0, 0});
    object->SetPivot({0.5f, 0.5f});
    object->SetAnchoredPosition(centre);
    object->SetSizeDelta(size);
    return object;
}

MapAreaNodeMarkerManager* MakeNodeMarker(SceneObject* holder) {
    SceneObject* root = WorldObject(holder, kNodeMarker, {0, 0}, {150, 186});
    root->SetPivot({0.5f, 0.92f});
    auto* marker = root->AddComponent<MapAreaNodeMarkerManager>();
    root->AddComponent<MapMarkerScale>();
    auto* pin = root->AddComponent<engine::Image>();
    pin->SetPicture("map_marker");
    marker->mapAreaNodeImage = pin;
    marker->mapAreaNodeCanvas = root;
    engine::Image* ready =
        MakePicture(root, kNodeMarkerReady, "map_marker_ready", {1, 0}, {26, -18}, {84, 84});
    marker->notification = &ready->Object();
    marker->notification->SetActive(false);
    root->SetActive(false);
    return marker;
}

MapAreaRewardClaimMarkerManager* MakeRewardMarker(SceneObject* holder) {
    SceneObject* root = WorldObject(holder, kRewardMarker, {0, 0}, {190, 190});
    root->SetPivot({0.5f, 0.9f});
    auto* marker = root->AddComponent<MapAreaRewardClaimMarkerManager>();
    root->AddComponent<MapMarkerScale>();
    root->AddComponent<engine::Image>()->SetPicture("map_reward_marker");
    marker->mapAreaRewardClaimMarker = root;
    root->SetActive(false);
    return marker;
}

float TopOnScreen(const SceneObject& object) {
    const engine::Rect rect = object.WorldRect();
    return engine::RootToScreen(object, {rect.x, rect.y}).y;
}

float BottomOnScreen(const SceneObject& object) {
    const engine::Rect rect = object.WorldRect();
    return engine::RootToScreen(object, {rect.x, rect.y + rect.h}).y;
}

// Between the dock's buttons: the area being restored and how far, kept up as nodes complete.
void BuildDockProgress(SceneObject* screenArea, MapManager& map) {
    SceneObject* middle =
        MakeChild(screenArea, kMapDockArea, {0.5f, 1}, {0, -52}, {540, kDockButton - 16});
    engine::Label* title = MakeLabel(middle, "Title", "", TextStyle::Heading().Sized(40));
    Place(title->Object(), {0.5f, 0}, {0, 0}, {540, 60});
    auto* titleTerm = title->Object().AddComponent<engine::LocalizedText>();
    ProgressBarView bar = MakeProgressBar(middle, kMapDockProgress, {460, 52}, Palette::kPrimary);
    Place(*bar.root, {0.5f, 1}, {0, 0}, {460, 52});
    middle->SetActive(false);
    map.onMapProgress.push_back([&map, middle, titleTerm, bar, life = middle->Life()]() mutable {
        if (!life.Alive()) return;
        MapAreaManager* area = map.AreaBeingRestored();
        const std::string term = area ? map.AreaTitleTerm(*area) : std::string();
        middle->SetActive(!term.empty());
        if (term.empty()) return;
        titleTerm->SetTerm(term);
        const int percentage = area->GetPercentageCompleted();
        bar.SetProgress(static_cast<float>(percentage) / 100.0f);
        bar.SetText(std::to_string(percentage) + "%");
    });
}

struct World {
    SceneObject* backdrop = nullptr;
    SceneObject* markers = nullptr;
    PuppyAnimationManager* puppy = nullptr;
};

World BuildWorld(Vec2 mapSize) {
    World world;
    world.backdrop = WorldCanvas(kMapBackdrop, kBackdropOrder, mapSize);
    auto* ground = world.backdrop->AddComponent<engine::Image>();
    ground->SetPicture("map_backdrop");
    ground->preserveAspect = false;
    ground->raycastTarget = false;
    // Meadow beyond the map's edges, so zooming out never shows the void.
    SceneObject* beyond =
        WorldObject(world.backdrop, "Beyond", mapSize * 0.5f, {mapSize.x * 3, mapSize.y * 2});
    beyond->SetAsFirstSibling();
    auto* beyondImage = beyond->AddComponent<engine::Image>();
    beyondImage->SetColor(engine::Color::Hex(0x9ED67A));
    beyondImage->raycastTarget = false;
    world.markers = WorldCanvas(kMapMarkers, kMarkerOrder, mapSize);
    // The player's puppy waits by the home; the puppy manager loads its parts.
    PuppyViewOptions puppyView;
    puppyView.scale = 0.42f;
    puppyView.withThoughtCloud = false;
    puppyView.withBorder = false;
    world.puppy =
        BuildPuppyView(world.markers, kMapPuppy, {0, 0}, {660, mapSize.y - 260}, puppyView);
    world.backdrop->SetActive(false);
    world.markers->SetActive(false);
    return world;
}

ButtonView RoundButton(SceneObject* parent, const char* name, const char* picture, Vec2 anchor,
                       Vec2 offset, float diameter, ButtonKind kind, const char* captionTerm) {
    ButtonView view = MakeRoundButton(parent, name, picture, diameter, kind);
    Place(*view.root, anchor, offset, {diameter, diameter});
    if (captionTerm) {
        TextStyle style = TextStyle::OnButton().Sized(34);
        style.outlineWidth = 5;
        style.outlineColor = Palette::kInk;
        engine::Label* caption = MakeLabel(view.root, "Caption", "", style);
        caption->Object().StretchToParent(-40, diameter - 10, -40, -40);
        Term(caption, captionTerm);
    }
    return view;
}

// The details panel of a node.
MapNodeDetailsPanelManager* BuildDetailsPanel(SceneObject* layer, MapManager& map) {
    PopUpView popUp = MakePopUp(layer, kDetailsPanel, "", {940, 1180});
    auto* panel = popUp.root->AddComponent<MapNodeDetailsPanelManager>();
    panel->mapNodeDetailsPanelManager = popUp.root;
    panel->frame = popUp.frame;
    panel->mapAreaTitleText = popUp.title;
    SceneObject* c = popUp.content;

    engine::Label* description =
        MakeLabel(c, kDetailsDescription, "", TextStyle::Heading().Sized(46), 30, 0);
    description->Object().SetAnchors({0, 0}, {1, 0});
    description->Object().SetPivot({0.5f, 0});
    description->Object().SetAnchoredPosition({0, 30});
    description->Object().SetSizeDelta({-60, 130});
    description->wrap = true;
    panel->mapAreaNodeQuestDescription = description;

    engine::Label* needs =
        Term(MakeLabel(c, "NeedsCaption", "", TextStyle::Caption().Sized(36)), "MAP/needs");
    Place(needs->Object(), {0.5f, 0}, {0, 170}, {600, 50});
    engine::Image* slotsCard =
        MakePanel(c, "Slots", {0.5f, 0}, {0, 226}, {860, 190}, PanelLook::Inset());
    slotsCard->raycastTarget = false;
    auto* row = slotsCard->Object().AddComponent<engine::HorizontalLayout>();
    row->spacing = 14;
    row->childAlignH = engine::HorizontalAlign::Center;
    row->childAlignV = engine::VerticalAlign::Middle;
    for (int i = 0; i < kDetailSlots; ++i) {
        panel->mergeItemsRequiredQuestItems.push_back(
            MakeMapQuestItemSlot(&slotsCard->Object(), "Slot" + std::to_string(i), 124));
        panel->mergeItemsRequiredQuestItems.back().root->SetActive(false);
    }

    engine::Label* rewards =
        Term(MakeLabel(c, "RewardsCaption", "", TextStyle::Caption().Sized(36)), "MAP/reward");
    Place(rewards->Object(), {0.5f, 0}, {0, 440}, {600, 50});
    PanelLook cardLook = PanelLook::Inset();
    cardLook.color = Palette::kCard;
    cardLook.outlineWidth = 4;
    cardLook.outlineColor = Palette::kOutline;
    // Two cards across the content's width: the area reward's caption is one long word in some
    // languages ("Gebietsbelohnung").
    constexpr Vec2 kRewardCardSize{404, 150};
    constexpr float kRewardCardX = 212;
    engine::Image* xpCard = MakePanel(c, kDetailsExperience, {0.5f, 0}, {-kRewardCardX, 496},
                                      kRewardCardSize, cardLook);
    xpCard->raycastTarget = false;
    engine::Image* xpIcon =
        MakePicture(&xpCard->Object(), "XpIcon", "xp", {0, 0.5f}, {24, 0}, {110, 110});
    TextStyle xpStyle = TextStyle::Number().Sized(64).With(Palette::kExperience);
    xpStyle.outlineWidth = 4;
    xpStyle.outlineColor = Palette::kCard;
    engine::Label* xpText = MakeLabel(&xpCard->Object(), kDetailsExperienceValue, "0", xpStyle);
    xpText->Object().StretchToParent(140, 0, 20, 0);
    panel->experienceRewardQuestItemViewManager = &xpCard->Object();
    panel->xpIcon = &xpIcon->Object();
    panel->xpRewardedText = xpText;
    engine::Image* areaCard =
        MakePanel(c, "AreaRewardCard", {0.5f, 0}, {kRewardCardX, 496}, kRewardCardSize, cardLook);
    areaCard->raycastTarget = false;
    panel->clearanceRewardImage =
        MakePicture(&areaCard->Object(), "ClearanceReward", "", {0, 0.5f}, {16, 0}, {104, 104});
    engine::Label* areaCaption =
        Term(MakeLabel(&areaCard->Object(), "Caption", "",
                       TextStyle::Caption().Sized(30).Aligned(engine::HorizontalAlign::Left)),
             "MAP/area_reward");
    areaCaption->Object().StretchToParent(132, 10, 10, 10);
    areaCaption->wrap = true;

    engine::Label* progressCaption = Term(
        MakeLabel(c, "ProgressCaption", "", TextStyle::Caption().Sized(36)), "MAP/area_progress");
    Place(progressCaption->Object(), {0.5f, 0}, {0, 676}, {600, 50});
    panel->progressbar = MakeProgressBar(c, kDetailsProgress, {720, 70}, Palette::kPrimary);
    Place(*panel->progressbar.root, {0.5f, 0}, {0, 730}, {720, 70});

    panel->claimButton =
        MakeButton(c, kDetailsClaimButton, "-", {520, 150}, ButtonKind::Primary, "sparkle");
    Place(*panel->claimButton.root, {0.5f, 1}, {0, -10}, {520, 150});
    Term(panel->claimButton.label, "MAP/restore");
    MapManager* mapManager = &map;
    panel->claimButton.button->onClick.AddPersistentListener([mapManager, life = map.Life()] {
        if (!life.Alive()) return;
        PlayUiSound("level_up");
        mapManager->CompleteMergeQuestAttempt();
    });
    panel->playButton =
        MakeButton(c, kDetailsPlayButton, "-", {520, 150}, ButtonKind::Secondary, "paw");
    Place(*panel->playButton.root, {0.5f, 1}, {0, -10}, {520, 150});
    Term(panel->playButton.label, "MAP/go_to_board");
    return panel;
}

void BuildIntroduction(SceneObject* layer, MapManager& map) {
    PopUpView popUp = MakePopUp(layer, kIntroductionPanel, "", {880, 900});
    map.mapAreaIntroductionPanelCanvas = popUp.root;
    map.mapAreaIntroductionPanel = popUp.frame;
    map.mapAreaIntroductionTitle = popUp.title;
    MakePicture(popUp.content, "Picture", "map_intro", {0.5f, 0}, {0, 20}, {360, 300});
    engine::Label* text =
        MakeLabel(popUp.content, kIntroductionText, "", TextStyle::Body().Sized(42), 40, 0);
    text->Object().SetAnchors({0, 0}, {1, 0});
    text->Object().SetPivot({0.5f, 0});
    text->Object().SetAnchoredPosition({0, 340});
    text->Object().SetSizeDelta({-80, 240});
    map.mapAreaIntroductionText = text;
    ButtonView go =
        MakeButton(popUp.content, kIntroductionButton, "-", {460, 150}, ButtonKind::Primary);
    Place(*go.root, {0.5f, 1}, {0, -10}, {460, 150});
    Term(go.label, "MAP/lets_go");
    MapManager* mapManager = &map;
    auto read = [mapManager, life = map.Life()] {
        if (life.Alive()) mapManager->MapAreaIntroductionRead();
    };
    go.button->onClick.AddPersistentListener(read);
    popUp.close.button->onClick.AddPersistentListener(read);
}

MapAreaRewardClaimManager* BuildRewardPanel(SceneObject* layer, SceneObject* markerHolder) {
    PopUpView popUp = MakePopUp(layer, kRewardPanel, "", {860, 820});
    auto* rewards = popUp.root->AddComponent<MapAreaRewardClaimManager>();
    rewards->mapAreaRewardClaimPanel = popUp.root;
    rewards->frame = popUp.frame;
    rewards->mapAreaTitle = popUp.title;
    engine::Label* restored =
        Term(MakeLabel(popUp.content, "Restored", "", TextStyle::Heading().Sized(50)),
             "MAP/area_restored");
    Place(restored->Object(), {0.5f, 0}, {0, 20}, {760, 70});
    rewards->mapAreaImage =
        MakePicture(popUp.content, "AreaPicture", "", {0.5f, 0}, {-170, 120}, {300, 300});
    engine::Image* tile = MakePanel(popUp.content, "RewardTile", {0.5f, 0}, {190, 150}, {240, 240},
                                    PanelLook::Inset());
    tile->raycastTarget = false;
    rewards->mapAreaCompletionRewardImage =
        MakePicture(&tile->Object(), kRewardItem, "", {0.5f, 0.5f}, {0, 0}, {200, 200});
    MakePicture(&tile->Object(), "Sparkle", "sparkle", {1, 0}, {20, -20}, {80, 80});
    engine::Label* caption =
        Term(MakeLabel(popUp.content, "RewardCaption", "", TextStyle::Caption().Sized(34)),
             "MAP/area_reward");
    Place(caption->Object(), {0.5f, 0}, {190, 400}, {300, 50});
    ButtonView claim =
        MakeButton(popUp.content, kRewardClaimButton, "-", {460, 150}, ButtonKind::Primary, "gift");
    Place(*claim.root, {0.5f, 1}, {0, -10}, {460, 150});
    Term(claim.label, "MAP/claim_reward");
    claim.button->onClick.AddPersistentListener([rewards, life = rewards->Life()] {
        if (!life.Alive()) return;
        PlayUiSound("level_up");
        rewards->ClaimMapAreaReward();
    });
    rewards->mapAreaRewardClaimMarkerHolder = markerHolder;
    rewards->mapAreaRewardClaimMarkerPrefab = MakeRewardMarker;
    return rewards;
}

TaskMapQuestManager* MakeTaskRow(SceneObject* holder, TasksManager* tasks) {
    PanelLook look = PanelLook::Inset();
    look.color = Palette::kCard;
    look.outlineWidth = 3;
    look.outlineColor = Palette::kOutline;
    engine::Image* card = MakePanel(holder, kTaskRow, {0, 0}, {0, 0}, {860, 200}, look);
    card->raycastTarget = false;
    SceneObject* r = &card->Object();
    auto* row = r->AddComponent<TaskMapQuestManager>();
    row->taskMapQuest = r;
    engine::Label* text =
        MakeLabel(r, "Description", "",
                  TextStyle::Body().Sized(34).Aligned(engine::HorizontalAlign::Left), 0, 0);
    text->Object().SetAnchors({0, 0}, {1, 0});
    text->Object().SetPivot({0, 0});
    text->Object().SetAnchoredPosition({24, 10});
    text->Object().SetSizeDelta({-250, 70});
    row->questDescription = text;
    SceneObject* slots = MakeChild(r, "Slots", {0, 1}, {20, -12}, {440, 104});
    auto* layout = slots->AddComponent<engine::HorizontalLayout>();
    layout->spacing = 10;
    layout->childAlignV = engine::VerticalAlign::Middle;
    row->questItemHolder = slots;
    for (int i = 0; i < kRowSlots; ++i)
        row->questItemViewManagers.push_back(
            MakeMapQuestItemSlot(slots, "Slot" + std::to_string(i), 100));
    row->showButton = MakeButton(r, kTaskShowButton, "-", {200, 110}, ButtonKind::Secondary);
    Place(*row->showButton.root, {1, 0.5f}, {-20, 0}, {200, 110});
    Term(row->showButton.label, "MAP/show");
    row->showButton.button->onClick.AddPersistentListener([row, life = row->Life()] {
        if (life.Alive()) row->LoadMap();
    });
    BadgeView badge = MakeBadge(row->showButton.root, "Ready", 1, 56);
    badge.label->SetText("!");
    row->questHandInPossibleNotification = badge.root;
    (void)tasks;
    return row;
}

TaskSectionMapManager* MakeTaskSection(SceneObject* holder, TasksManager* tasks) {
    SceneObject* s = MakeChild(holder, kTaskSection, {0, 0}, {0, 0}, {880, 200});
    auto* section = s->AddComponent<TaskSectionMapManager>();
    section->mapSection = s;
    auto* layout = s->AddComponent<engine::VerticalLayout>();
    layout->spacing = 12;
    layout->fitContent = true;
    layout->childAlignH = engine::HorizontalAlign::Center;
    layout->padding.bottom = 16;
    SceneObject* header = MakeChild(s, "Header", {0, 0}, {0, 0}, {880, 150});
    section->mapSectionImage =
        MakePicture(header, "AreaPicture", "", {0, 0.5f}, {0, 0}, {150, 150});
    engine::Label* title = MakeLabel(
        header, "Title", "", TextStyle::Heading().Sized(42).Aligned(engine::HorizontalAlign::Left));
    title->Object().StretchToParent(170, 8, 170, 80);
    section->mapSectionTitle = title;
    section->mapSectionLoadingBar =
        MakeProgressBar(header, "Progress", {520, 56}, Palette::kPrimary);
    Place(*section->mapSectionLoadingBar.root, {0, 1}, {170, -16}, {520, 56});
    section->mapSectionCompletionRewardImage =
        MakePicture(header, "Reward", "", {1, 0.5f}, {-10, 0}, {130, 130});
    MakePicture(header, "Gift", "gift", {1, 0}, {0, 0}, {56, 56});
    section->questHolder = s;
    section->taskMapSectionQuestPrefab = [tasks](SceneObject* parent) {
        return MakeTaskRow(parent, tasks);
    };
    return section;
}

// A building's row in the tasks panel: its picture, a line, a badge while output waits; a tap
// opens the building.
BuildingOptionManager* MakeBuildingRow(SceneObject* section) {
    engine::Image* card = MakeFillPanel(section, kBuildingRow, PanelLook::Card());
    SceneObject* row = &card->Object();
    auto* option = row->AddComponent<BuildingOptionManager>();
    option->buildingOption = row;
    option->buildingImage = MakePicture(row, "BuildingPicture", "", {0, 0.5f}, {20, 0}, {140, 140});
    SceneObject* title = MakeChild(row, "BuildingTitleArea", {0, 0}, {190, 26}, {560, 60});
    Term(MakeLabel(title, "BuildingTitle", "",
                   TextStyle::Heading().Aligned(engine::HorizontalAlign::Left)),
         "MAP/tool_shed");
    SceneObject* hint = MakeChild(row, "BuildingHintArea", {0, 0}, {190, 90}, {560, 54});
    Term(MakeLabel(hint, "BuildingHint", "",
                   TextStyle::Caption().Aligned(engine::HorizontalAlign::Left)),
         "BUILDINGS/row_hint");
    engine::Image* badge = MakePanel(row, "BuildingBadge", {1, 0.5f}, {-40, 0}, {64, 64},
                                     PanelLook::Pill(Palette::kBadge));
    MakeLabel(&badge->Object(), "Mark", "!",
              TextStyle::Number().Sized(44).With(Palette::kInkOnColour));
    option->buildingNotification = &badge->Object();
    auto* button = row->AddComponent<engine::Button>();
    button->onClick.AddPersistentListener([option] { option->BuildingButtonClicked(); });
    return option;
}

TasksManager* BuildTasksPanel(SceneObject* layer) {
    PopUpView popUp = MakePopUp(layer, kTasksPanel, "", {960, 1560});
    Term(popUp.title, "MAP/tasks_title");
    auto* tasks = popUp.root->AddComponent<TasksManager>();
    tasks->tasksPanel = popUp.root;
    tasks->frame = popUp.frame;
    SceneObject* list = MakeFill(popUp.content, "Sections", 0, 10, 0, 0);
    auto* layout = list->AddComponent<engine::VerticalLayout>();
    layout->spacing = 24;
    layout->childAlignH = engine::HorizontalAlign::Center;
    tasks->tasksSectionHolder = list;
    tasks->taskMapSectionPrefab = [tasks](SceneObject* parent) {
        return MakeTaskSection(parent, tasks);
    };
    SceneObject* buildings = MakeChild(list, "Buildings", {0, 0}, {0, 0}, {880, 170});
    buildings->SetActive(false);
    tasks->buildingSection = buildings;
    tasks->buildingOptionPrefab = MakeBuildingRow;
    engine::Label* empty = Term(
        MakeLabel(popUp.content, kTasksEmpty, "", TextStyle::Body().Sized(40)), "MAP/no_tasks");
    Place(empty->Object(), {0.5f, 0.5f}, {0, 0}, {800, 200});
    tasks->emptyNote = &empty->Object();
    return tasks;
}

}  // namespace

MapScreen BuildMapScreen(const MapScreenParts& parts) {
    MapScreen screen;
    SceneObject* managers = SceneObject::Create(kMapManagers);
    MapManager* map = managers->AddComponent<MapManager>();
    screen.mapManager = map;
    screen.checker = managers->CreateChild("MapQuestCompletionChecker")
                         ->AddComponent<MapQuestCompletionChecker>();
    map->mapQuestCompletionChecker = screen.checker;
    map->mapAreaSceneCount = parts.mapAreaSceneCount;
    map->badge = parts.badge;
    map->mapCamera = parts.camera;

    const World world = BuildWorld(parts.mapSize);
    map->mapPuppy = world.puppy;
    screen.mapPuppy = world.puppy;
    map->mapAreaNodeHolder = world.markers;
    map->pictureRoots = {world.backdrop, world.markers};
    map->mapAreaNodeMarkerPrefab = MakeNodeMarker;

    // The map's own screen layer: back to the board, and the tasks.
    SceneObject* canvas = MakeScreenCanvas(kMapCanvas, kMapCanvasOrder);
    SceneObject* area = MakeReferenceArea(canvas, "Screen");
    area->SetAnchors({0.5f, 0}, {0.5f, 1});
    area->SetSizeDelta({1080, 0});
    // The dock spans the whole window; its rounded lower corners stay below the screen.
    engine::Image* dock =
        MakePanel(canvas, kMapDock, {0.5f, 1}, {0, 60}, {0, kDockHeight + 60}, PanelLook::Card());
    dock->Object().SetAnchors({0, 1}, {1, 1});
    dock->Object().SetSizeDelta({0, kDockHeight + 60});
    dock->Object().SetAsFirstSibling();
    ButtonView back = RoundButton(area, kBoardButton, "map_board", {0, 1}, {56, -kDockButtonLift},
                                  kDockButton, ButtonKind::Warm, "MAP/board");
    ButtonView tasksButton =
        RoundButton(area, kMapTasksButton, "map_tasks", {1, 1}, {-56, -kDockButtonLift},
                    kDockButton, ButtonKind::Secondary, "MAP/tasks");
    BuildDockProgress(area, *map);
    BadgeView mapBadge = MakeBadge(tasksButton.root, "Ready", 1, 64);
    mapBadge.label->SetText("!");
    screen.checker->taskPanelCheckMarkMergeMap = mapBadge.root;
    mapBadge.root->SetActive(false);
    canvas->SetActive(false);

    // The board's way to the map, with the board's tasks badge.
    ButtonView toMap = RoundButton(parts.boardButtonRow, kMapButton, "map", {1, 0.5f}, {0, -10},
                                   170, ButtonKind::Primary, "MAP/map");
    BadgeView boardBadge = MakeBadge(toMap.root, "Ready", 1, 60);
    boardBadge.label->SetText("!");
    screen.checker->taskPanelCheckMarkMergeGrid = boardBadge.root;
    boardBadge.root->SetActive(false);
    screen.mapButton = toMap.root;
    map->toMapButton = toMap.button;
    screen.canvas = canvas;
    screen.boardButton = back.button;
    screen.tasksButton = tasksButton.button;

    map->mapNodeDetailsPanelManager = BuildDetailsPanel(parts.popUps, *map);
    if (SceneObject* close = map->mapNodeDetailsPanelManager->Object().FindChild("Close"))
        screen.closeDetailsButton = close->GetComponent<engine::Button>();
    BuildIntroduction(parts.popUps, *map);
    map->mapAreaRewardClaimManager = BuildRewardPanel(parts.popUps, world.markers);
    screen.tasksManager = BuildTasksPanel(parts.popUps);

    // The camera: drag, pinch and wheel inside the map, markers by the tap thresholds.
    auto* movement = parts.camera->AddComponent<CameraMovement>();
    parts.camera->AddComponent<CameraManager>();
    movement->useBounds = true;
    movement->boundMinX = 0;
    movement->boundMaxX = parts.mapSize.x;
    movement->boundMinY = 0;
    movement->boundMaxY = parts.mapSize.y;
    // The map passes under the counters and the dock, so its edges show just beside them. A
    // marker stands above its node: where a node lies nearer the map's top edge than a marker
    // is tall, the view may pass the edge by the rest, so the marker clears the counters too.
    auto topmostNode = std::make_shared<float>(0.0f);
    map->onMapLoaded.push_back([map, topmostNode] {
        *topmostNode = kMarkerRise;
        for (const MapAreaManager* mapArea : map->GetMapAreas())
            for (const MapAreaNodeManager* node : mapArea->mapAreaNodes)
                *topmostNode = std::min(*topmostNode, node->MapPosition().y);
    });
    SceneObject* topBand = parts.topBand;
    SceneObject* dockObject = &dock->Object();
    engine::Camera* camera = parts.camera->GetComponent<engine::Camera>();
    movement->coveredBands = [topBand, dockObject, camera, topmostNode,
                              life = dockObject->Life()]() -> Vec2 {
        if (!life.Alive()) return {0, 0};
        const Vec2 screen = engine::Screen::Size();
        float top = topBand ? BottomOnScreen(*topBand) : 0.0f;
        if (camera) {
            const float rise = kMarkerRise * MapMarkerScale::ScaleAt(camera->orthographicSize);
            top += std::max(0.0f, rise - *topmostNode) * camera->PixelsPerUnit(screen);
        }
        return {top, screen.y - TopOnScreen(*dockObject)};
    };
    movement->minZoomSize = 520;
    movement->maxZoomSize = 1500;
    movement->SetEnabled(false);
    movement->onTap.push_back([map, life = map->Life()](Vec2 at) {
        if (life.Alive()) HandleMapTap(*map, at);
    });

    auto* navigation = managers->AddComponent<MapNavigationManager>();
    navigation->mapManager = map;
    navigation->cameraMovement = movement;
    navigation->mapObjects = {world.backdrop, world.markers, canvas};
    screen.navigation = navigation;
    toMap.button->onClick.AddPersistentListener([navigation, life = navigation->Life()] {
        if (life.Alive()) navigation->ShowMap();
    });
    back.button->onClick.AddPersistentListener([navigation, life = navigation->Life()] {
        if (life.Alive()) navigation->ShowBoard();
    });
    TasksManager* tasks = screen.tasksManager;
    tasksButton.button->onClick.AddPersistentListener([tasks, life = tasks->Life()] {
        if (life.Alive()) tasks->LoadTasksPanel();
    });
    MapNodeDetailsPanelManager* details = map->mapNodeDetailsPanelManager;
    details->openBranchView = [](BranchViewManager* branchView, int mergeItemId) {
        if (branchView) branchView->LoadBranchView(mergeItemId);
    };
    details->playButton.button->onClick.AddPersistentListener(
        [details, navigation, life = navigation->Life()] {
            if (!life.Alive()) return;
            details->DisableMapDetailsPanel();
            navigation->ShowBoard();
        });
    MapAreaRewardClaimManager* rewards = map->mapAreaRewardClaimManager;
    navigation->onLeaveMap.push_back([details, rewards, map] {
        details->DisableMapDetailsPanel();
        rewards->DisableMapAreaRewardClaimPanel();
        if (map->mapAreaIntroductionPanel && map->mapAreaIntroductionPanel->Shown())
            map->mapAreaIntroductionPanel->Hide();
    });
    SceneObject* popUpLayer = parts.popUps;
    PopUpFrame* introduction = map->mapAreaIntroductionPanel;
    map->otherPopUpShown = [popUpLayer, introduction] {
        for (const auto& child : popUpLayer->Children()) {
            auto* frame = child->GetComponent<PopUpFrame>();
            if (frame && frame != introduction && frame->Shown()) return true;
        }
        return false;
    };
    // The camera starts over the home: the bounds bring the map's bottom edge to the dock.
    parts.camera->SetPosition({parts.mapSize.x / 2, parts.mapSize.y});
    if (auto* camera = parts.camera->GetComponent<engine::Camera>()) camera->orthographicSize = 960;
    return screen;
}

}  // namespace wagtide
