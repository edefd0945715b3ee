#include "game/inventory/InventoryScreenBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventorySlotManager.h"
#include "game/inventory/InventorySlotViewManager.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiItemTile.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Five cells and four gaps make a grid 5 * 150 + 4 * 22 = 838 units wide, leaving (980 - 838) / 2
// = 71 units on each side of the window. If these values change, the grid must stay narrower than
// kWindowWidth or the side margins turn negative.
constexpr int kColumns = 5;
constexpr float kCell = 150;
constexpr float kSpacing = 22;
constexpr float kWindowWidth = 980;
constexpr float kHintHeight = 70;
// Window margins of the pop-up's content area (top under the ribbon, bottom) and the hint.
constexpr float kContentTop = 96 + kHintHeight + 20;

constexpr const char* kTitleTerm = "GENERAL/inventory";
constexpr const char* kHintTerm = "INVENTORY/hint";

InventorySlotManager* BuildInventorySlot(SceneObject* grid) {
    const int index = static_cast<int>(grid->ChildCount());
    SceneObject* root =
        grid->CreateChild(InventoryNames::kInventorySlotPrefix + std::to_string(index));
    root->SetSize({kCell, kCell});
    auto* slot = root->AddComponent<InventorySlotManager>();
    auto* view = root->AddComponent<InventorySlotViewManager>();
    slot->inventorySlotViewManager = view;
    view->inventorySlotManager = slot;

    auto* hit = root->AddComponent<engine::Image>();
    hit->SetColor({1, 1, 1, 0});
    auto* button = root->AddComponent<engine::Button>();
    button->onClick.AddPersistentListener([slot, life = slot->Life()] {
        if (life.Alive()) slot->InvokeInventoryClickedEvent();
    });

    PanelLook cellLook = PanelLook::Flat(Palette::kCard, 34);
    cellLook.outlineWidth = 5;
    cellLook.outlineColor = Palette::kOutline;
    engine::Image* cell = MakeFillPanel(root, "Slot", cellLook);
    cell->raycastTarget = false;
    slot->inventorySlotPanel = &cell->Object();
    view->inventorySlotPanel = root;
    ItemTileView tile = MakeItemTile(&cell->Object(), "Item", "", kCell - 26);
    tile.picture->raycastTarget = false;
    slot->mergeItemImageObject = tile.root;
    slot->mergeItemImage = tile.picture;
    view->inventoryMergeItemImage = tile.root;
    tile.root->SetActive(false);

    PanelLook buyLook = PanelLook::Flat(Palette::kWarm, 34);
    buyLook.outlineWidth = 5;
    buyLook.outlineColor = Palette::kWarmLip;
    engine::Image* buy = MakeFillPanel(root, "Expand", buyLook);
    buy->raycastTarget = false;
    SceneObject* buyObject = &buy->Object();
    engine::Label* plus =
        MakeLabel(buyObject, "Plus", "+", TextStyle::Title().Sized(70).With(Palette::kInkOnColour));
    plus->Object().StretchToParent(0, 4, 0, 62);
    MakePicture(buyObject, "Coin", "coin", {0, 1}, {14, -14}, {44, 44});
    TextStyle priceStyle = TextStyle::Number().Sized(34).With(Palette::kInkOnColour);
    priceStyle.outlineWidth = 3;
    priceStyle.outlineColor = Palette::kWarmLip;
    engine::Label* price = MakeLabel(buyObject, "Price", "", priceStyle);
    price->Object().StretchToParent(52, kCell - 64, 8, 8);
    slot->inventoryExpandPanel = buyObject;
    slot->inventorySlotPurchasePriceText = price;
    buyObject->SetActive(false);
    return slot;
}

}  // namespace

InventoryManager* BuildInventoryScreen(SceneObject* layer, SceneObject* inventoryButton) {
    const float gridWidth = kColumns * kCell + (kColumns - 1) * kSpacing;
    PopUpView popUp = MakePopUp(layer, InventoryNames::kInventoryScreen, "", {kWindowWidth, 540});
    popUp.title->Object().AddComponent<engine::LocalizedText>()->SetTerm(kTitleTerm);
    popUp.close.root->SetName(InventoryNames::kInventoryCloseButton);
    auto* inventory = popUp.root->AddComponent<InventoryManager>();
    inventory->inventoryCanvas = popUp.root;
    inventory->inventoryFrame = popUp.frame;
    inventory->inventoryPanel = &popUp.window->Object();
    inventory->inventoryButton = inventoryButton;
    popUp.close.button->onClick.AddPersistentListener([inventory, life = inventory->Life()] {
        if (life.Alive()) inventory->DisableInventory();
    });

    SceneObject* content = popUp.content;
    engine::Label* hint =
        MakeLabel(content, "Hint", "", TextStyle::Body().Sized(36).With(Palette::kInkSoft));
    hint->Object().SetAnchors({0, 0}, {1, 0});
    hint->Object().SetPivot({0.5f, 0});
    hint->Object().SetAnchoredPosition({0, 10});
    hint->Object().SetSizeDelta({0, kHintHeight});
    hint->Object().AddComponent<engine::LocalizedText>()->SetTerm(kHintTerm);

    // The scrolling grid fills the window below the hint.
    SceneObject* viewport =
        MakeFill(&popUp.window->Object(), "Slots", (kWindowWidth - gridWidth) / 2, kContentTop,
                 (kWindowWidth - gridWidth) / 2, 64);
    viewport->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    viewport->AddComponent<engine::RectMask>();
    SceneObject* grid = viewport->CreateChild("Grid");
    grid->SetAnchors({0, 0}, {1, 0});
    grid->SetPivot({0.5f, 0});
    grid->SetAnchoredPosition({0, 0});
    grid->SetSizeDelta({0, kCell});
    auto* layout = grid->AddComponent<engine::GridLayout>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kSpacing, kSpacing};
    layout->columns = kColumns;
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    scroll->content = grid;
    scroll->horizontal = false;

    inventory->inventoryGrid = layout;
    inventory->inventoryContent = grid;
    inventory->inventorySlotPrefab = [](SceneObject* parent) { return BuildInventorySlot(parent); };
    // The panel's height without rows: ribbon, hint and margins.
    inventory->inventoryPanelBaseHeight = kContentTop + 64 + 30;

    if (inventoryButton) {
        if (auto* open = inventoryButton->GetComponent<engine::Button>()) {
            open->onClick.AddPersistentListener([inventory, life = inventory->Life()] {
                if (life.Alive()) inventory->EnableInventory();
            });
        }
    }
    return inventory;
}

}  // namespace wagtide
