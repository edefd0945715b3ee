#include "game/buildings/ToolShedScreenBuilder.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "game/buildings/MapInventoryItemViewManager.h"
#include "game/buildings/ToolShedManager.h"
#include "game/buildings/ToolShedNames.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiItemTile.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kWindow{1000, 1560};
// The output slots, four to a row: the shed's eight (two at first, one more per level) in two rows
// above the upgrade panel.
constexpr float kSlot = 196;
constexpr int kSlotColumns = 4;
constexpr float kSlotSpacing = 24;
constexpr float kProduct = 118;

// The text is looked up once, while the screen is being built, and is then a fixed string.
std::string Text(const char* term) {
    return engine::Localizer().Translate(term);
}

// One output slot: a card with the waiting item and its energy price, a padlock with the level
// that opens it, or a countdown bar.
MapInventoryItemViewManager* MakeSlot(SceneObject* holder) {
    SceneObject* root =
        holder->CreateChild(ToolShedNames::ShedSlotName(static_cast<int>(holder->ChildCount())));
    root->SetSizeDelta({kSlot, kSlot});
    auto* view = root->AddComponent<MapInventoryItemViewManager>();
    auto* button = root->AddComponent<engine::Button>();
    auto* hit = root->AddComponent<engine::Image>();
    hit->SetColor({0, 0, 0, 0});
    button->onClick.AddPersistentListener([view] { view->InvokeInventoryClickedEvent(); });

    engine::Image* open = MakeFillPanel(root, "Unlocked", PanelLook::Card());
    open->raycastTarget = false;
    view->unlockedPanel = &open->Object();
    ItemTileView tile = MakeItemTile(view->unlockedPanel, "Item", "", kSlot * 0.7f);
    Place(*tile.root, {0.5f, 0.45f}, {0, 0}, {kSlot * 0.7f, kSlot * 0.7f});
    view->itemImage = tile.picture;
    SceneObject* price = MakeChild(view->unlockedPanel, "EnergyPrice", {1, 1}, {-6, -6}, {96, 52});
    MakeFillPanel(price, "Pill", PanelLook::Pill(Palette::kEnergy))->raycastTarget = false;
    MakePicture(price, "Bolt", "energy", {0, 0.5f}, {4, 0}, {38, 38});
    SceneObject* cost = MakeChild(price, "CostArea", {1, 0.5f}, {-6, 0}, {50, 50});
    view->energyCostText =
        MakeLabel(cost, "Cost", "", TextStyle::Number().Sized(34).With(Palette::kInkOnColour));
    view->energyIcon = price;

    engine::Image* locked = MakeFillPanel(root, "Locked", PanelLook::Flat(Palette::kDisabled, 36));
    locked->raycastTarget = false;
    view->lockedPanel = &locked->Object();
    MakePicture(view->lockedPanel, "Padlock", "lock", {0.5f, 0.35f}, {0, 0}, {90, 90});
    SceneObject* lockedTextArea =
        MakeChild(view->lockedPanel, "LevelArea", {0.5f, 1}, {0, -14}, {kSlot - 16, 52});
    view->lockedText = MakeLabel(lockedTextArea, "Level", "",
                                 TextStyle::Heading().Sized(34).With(Palette::kDisabledInk));

    engine::Image* loading = MakeFillPanel(root, "Loading", PanelLook::Inset());
    loading->raycastTarget = false;
    view->loadingBarPanel = &loading->Object();
    MakePicture(view->loadingBarPanel, "Clock", "clock", {0.5f, 0.3f}, {0, 0}, {80, 80});
    view->loadingBar =
        MakeProgressBar(view->loadingBarPanel, "Bar", {kSlot - 36, 48}, Palette::kWarm);
    Place(*view->loadingBar.root, {0.5f, 1}, {0, -20}, {kSlot - 36, 48});
    view->SetMapInventoryUnlockedItem();
    return view;
}

// One product of the preview: the item, dimmed with the level that brings it while locked.
MapInventoryGenerationItemViewManager* MakeProduct(SceneObject* holder) {
    SceneObject* root = holder->CreateChild("ShedProduct");
    // The extra 50 below the square card is for the level text.
    root->SetSizeDelta({kProduct, kProduct + 50});
    auto* view = root->AddComponent<MapInventoryGenerationItemViewManager>();
    engine::Image* open =
        MakePanel(root, "Unlocked", {0.5f, 0}, {0, 0}, {kProduct, kProduct}, PanelLook::Card());
    view->unlockedPanel = &open->Object();
    engine::Image* locked = MakePanel(root, "Locked", {0.5f, 0}, {0, 0}, {kProduct, kProduct},
                                      PanelLook::Flat(Palette::kDisabled, 30));
    view->lockedPanel = &locked->Object();
    // The tile hangs on the root and not on one of the two panels, so the same picture serves the
    // locked and the available state.
    ItemTileView tile = MakeItemTile(root, "Item", "", kProduct * 0.75f);
    // The tile is 88.5 wide on a card of 118, and the offset of 14.75 is half the difference,
    // which centres it on the card.
    Place(*tile.root, {0.5f, 0}, {0, kProduct * 0.125f}, {kProduct * 0.75f, kProduct * 0.75f});
    view->itemImage = tile.picture;
    SceneObject* levelArea = MakeChild(root, "LevelArea", {0.5f, 1}, {0, 0}, {kProduct + 40, 48});
    view->levelText = MakeLabel(levelArea, "Level", "", TextStyle::Caption());
    return view;
}

}  // namespace

void BuildToolShedScreen(SceneObject* popUpLayer, ToolShedManager& shed) {
    PopUpView view = MakePopUp(popUpLayer, "ToolShedScreen", Text("MAP/tool_shed"), kWindow);
    shed.toolShedCanvas = view.root;
    shed.toolShedFrame = view.frame;
    shed.toolShedTitle = view.title;
    view.close.button->onClick.AddPersistentListener([&shed, life = shed.Life()] {
        if (life.Alive()) shed.CanvasDisabled();
    });
    SceneObject* content = view.content;

    // The shed itself, its level and its pace.
    engine::Image* stage = MakePanel(content, "ShedStage", {0, 0}, {0, 20}, {380, 380},
                                     PanelLook::Pill(Palette::kBackgroundBlobC));
    stage->raycastTarget = false;
    shed.toolShedIcon = MakePicture(&stage->Object(), "ShedPicture", "tool_shed_0", {0.5f, 0.5f},
                                    {0, 0}, {340, 340});
    SceneObject* levelArea = MakeChild(content, "ShedLevelArea", {1, 0}, {0, 60}, {500, 90});
    MakeFillPanel(levelArea, "Pill", PanelLook::Pill(Palette::kExperience))->raycastTarget = false;
    shed.toolShedLevelText = MakeLabel(levelArea, "ShedLevel", "",
                                       TextStyle::Title().Sized(56).With(Palette::kInkOnColour));
    SceneObject* timeArea = MakeChild(content, "ShedTimeArea", {1, 0}, {0, 180}, {500, 200});
    shed.spawnTimeText = MakeLabel(timeArea, "ShedTime", "", TextStyle::Body().Sized(38));

    SceneObject* slots = MakeChild(
        content, "ShedSlots", {0.5f, 0}, {0, 440},
        {kSlotColumns * kSlot + (kSlotColumns - 1) * kSlotSpacing, 2 * kSlot + kSlotSpacing});
    auto* grid = slots->AddComponent<engine::GridLayout>();
    grid->cellSize = {kSlot, kSlot};
    grid->spacing = {kSlotSpacing, kSlotSpacing};
    grid->columns = kSlotColumns;
    grid->childAlignH = engine::HorizontalAlign::Center;
    shed.inventoryItemsHolder = slots;
    shed.mapInventoryItemPrefab = MakeSlot;

    // The upgrade: puppy points or gems.
    engine::Image* upgrade =
        MakePanel(content, "ShedUpgrade", {0.5f, 1}, {0, -20}, {860, 360}, PanelLook::Card());
    shed.toolShedUpgradePanel = &upgrade->Object();
    SceneObject* upgradeTitle =
        MakeChild(shed.toolShedUpgradePanel, "UpgradeTitleArea", {0.5f, 0}, {0, 20}, {800, 70});
    MakeLabel(upgradeTitle, "UpgradeTitle", Text("BUILDINGS/upgrade_title"), TextStyle::Heading());
    // Two buttons with room between them for "or" in every language.
    constexpr Vec2 kUpgradeButtonSize{340, 140};
    ButtonView points = MakeButton(shed.toolShedUpgradePanel, "UpgradeWithPointsButton", "0",
                                   kUpgradeButtonSize, ButtonKind::Accent, "heart");
    Place(*points.root, {0, 1}, {30, -122}, kUpgradeButtonSize);
    shed.nonGemImage = points.icon;
    shed.nonGemPrice = points.label;
    points.button->onClick.AddPersistentListener(
        [&shed] { shed.UpgradeToolShedViaNonGemsAttempt(); });
    ButtonView gems = MakeButton(shed.toolShedUpgradePanel, "UpgradeWithGemsButton", "0",
                                 kUpgradeButtonSize, ButtonKind::Secondary, "gem");
    Place(*gems.root, {1, 1}, {-30, -122}, kUpgradeButtonSize);
    shed.upgradeGemPrice = gems.label;
    gems.button->onClick.AddPersistentListener([&shed] { shed.UpgradeToolShedViaGemsAttempt(); });
    SceneObject* orArea =
        MakeChild(shed.toolShedUpgradePanel, "OrArea", {0.5f, 1}, {0, -162}, {120, 60});
    MakeLabel(orArea, "Or", Text("BUILDINGS/or"), TextStyle::Caption());
    // A button of its own size, its text as large as the body's: readable on a small phone.
    constexpr Vec2 kPreviewSize{520, 92};
    SceneObject* previewButtonArea =
        MakeChild(shed.toolShedUpgradePanel, "PreviewArea", {0.5f, 1}, {0, -14}, kPreviewSize);
    ButtonView preview = MakeButton(previewButtonArea, "ShedPreviewButton",
                                    Text("BUILDINGS/preview"), kPreviewSize, ButtonKind::Warm);
    Place(*preview.root, {0.5f, 0.5f}, {0, 0}, kPreviewSize);

    // The products of the next level, shown above the upgrade panel when asked for.
    engine::Image* products =
        MakePanel(content, "ShedProducts", {0.5f, 1}, {0, -392}, {860, 230}, PanelLook::Inset());
    SceneObject* productsObject = &products->Object();
    SceneObject* row = MakeFill(productsObject, "ProductRow", 20, 20, 20, 10);
    auto* rowLayout = row->AddComponent<engine::HorizontalLayout>();
    rowLayout->spacing = 10;
    rowLayout->childAlignH = engine::HorizontalAlign::Center;
    shed.inventoryGenerationItemsHolder = row;
    shed.mapInventoryGenerationItemPrefab = MakeProduct;
    productsObject->SetActive(false);
    preview.button->onClick.AddPersistentListener([&shed, productsObject] {
        const bool show = !productsObject->ActiveSelf();
        if (show) shed.LoadAndSetGenerationItems();
        productsObject->SetActive(show);
    });
    shed.shedPicture = [](int level) { return "tool_shed_" + std::to_string(level); };
}

}  // namespace wagtide
