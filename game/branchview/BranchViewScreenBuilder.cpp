#include "game/branchview/BranchViewScreenBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/SelectionManager.h"
#include "game/branchview/BranchViewManager.h"
#include "game/branchview/BranchViewSlotManager.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr int kColumns = 4;
constexpr float kCell = 170;
constexpr Vec2 kSpacing{48, 30};
constexpr float kWindowWidth = 980;
constexpr float kGridTop = 120;
constexpr float kComesFromHeight = 260;
constexpr float kBottomMargin = 56;
constexpr int kComesFromTiles = 3;
constexpr float kComesFromCell = 150;

constexpr const char* kComesFromTerm = "BRANCHVIEW/comes_from";

BranchViewSlotManager* BuildTile(SceneObject* parent, std::string name, float side,
                                 bool withIndex) {
    SceneObject* root = parent->CreateChild(std::move(name));
    root->SetSize({side, side});
    auto* tile = root->AddComponent<BranchViewSlotManager>();
    tile->branchViewSlot = root;

    PanelLook ring = PanelLook::Flat(Palette::kCellSelected, 40);
    engine::Image* selected =
        MakePanel(root, "Selected", {0.5f, 0.5f}, {0, 0}, {side + 16, side + 16}, ring);
    selected->raycastTarget = false;
    tile->currentlySelectedHighlight = &selected->Object();

    PanelLook bgLook = PanelLook::Flat(Palette::kCard, 34);
    bgLook.outlineWidth = 5;
    bgLook.outlineColor = Palette::kOutline;
    engine::Image* bg = MakeFillPanel(root, "Background", bgLook);
    bg->raycastTarget = false;
    tile->branchViewBg = bg;
    tile->normalBgColor = Palette::kCard;
    tile->greyedOutBgColor = Palette::kDisabled;

    engine::Image* picture =
        MakePicture(root, "Item", "", {0.5f, 0.5f}, {0, 0}, {side - 30, side - 30});
    tile->mergeItem = picture;
    tile->normalMergeItemColor = {1, 1, 1, 1};
    tile->greyedOutMergeItemColor = engine::Color::Hex(0x5A4867, 0.28f);

    if (withIndex) {
        PanelLook pill = PanelLook::Pill(Palette::kSecondaryLip);
        pill.outlineWidth = 4;
        pill.outlineColor = Palette::kCard;
        engine::Image* badge = MakePanel(root, "Level", {0, 0}, {-10, -10}, {62, 62}, pill);
        badge->raycastTarget = false;
        tile->branchViewSlotMergeItemIndex =
            MakeLabel(&badge->Object(), "Number", "",
                      TextStyle::Number().Sized(32).With(Palette::kInkOnColour));
        engine::Label* arrow =
            MakeLabel(root, "Arrow", "▶", TextStyle::Title().Sized(40).With(Palette::kWarmLip));
        // In the gap right of the tile.
        Place(arrow->Object(), {1, 0.5f}, {kSpacing.x, 0}, {kSpacing.x, 60});
        tile->rightArrow = &arrow->Object();
    }
    root->SetActive(false);
    return tile;
}

}  // namespace

BranchViewManager* BuildBranchView(SceneObject* layer) {
    const float gridWidth = kColumns * kCell + (kColumns - 1) * kSpacing.x;
    const float base = kGridTop + kBottomMargin;
    PopUpView popUp =
        MakePopUp(layer, BranchViewNames::kBranchView, "", {kWindowWidth, base + 210});
    auto* title = popUp.title->Object().AddComponent<engine::LocalizedText>();
    title->label = popUp.title;
    popUp.close.root->SetName(BranchViewNames::kBranchViewCloseButton);
    auto* view = popUp.root->AddComponent<BranchViewManager>();
    view->branchView = popUp.root;
    view->branchViewFrame = popUp.frame;
    view->branchViewText = title;
    view->branchViewPanel = &popUp.window->Object();
    view->branchViewPanelBaseHeight = base;
    view->comesFromPanelHeight = kComesFromHeight;
    popUp.close.button->onClick.AddPersistentListener([view, life = view->Life()] {
        if (life.Alive()) view->CloseBranchView();
    });

    SceneObject* window = &popUp.window->Object();
    // The arrow after a row's last tile takes one more gap on the right: the tiles and that
    // arrow are centred together, so the arrow keeps the left tiles' margin from the edge.
    const float side = (kWindowWidth - gridWidth - kSpacing.x) / 2;
    SceneObject* area =
        MakeFill(window, "Branch", side, kGridTop, side + kSpacing.x, kBottomMargin);
    SceneObject* grid = area->CreateChild("Grid");
    grid->SetAnchors({0, 0}, {1, 0});
    grid->SetPivot({0.5f, 0});
    grid->SetSizeDelta({0, kCell});
    auto* layout = grid->AddComponent<engine::GridLayout>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = kSpacing;
    layout->columns = kColumns;
    view->branchViewGrid = layout;
    view->branchViewContent = grid;
    view->branchViewSlotPrefab = [](SceneObject* parent) {
        const int index = static_cast<int>(parent->ChildCount());
        return BuildTile(parent, BranchViewNames::kBranchTilePrefix + std::to_string(index), kCell,
                         true);
    };

    PanelLook shelf = PanelLook::Flat(Palette::kCard, 40);
    shelf.outlineWidth = 4;
    shelf.outlineColor = Palette::kOutline;
    engine::Image* comesFrom = MakePanel(window, "ComesFrom", {0.5f, 1}, {0, -kBottomMargin},
                                         {gridWidth, kComesFromHeight - 20}, shelf);
    comesFrom->raycastTarget = false;
    SceneObject* comesFromObject = &comesFrom->Object();
    engine::Label* caption =
        MakeLabel(comesFromObject, "Caption", "", TextStyle::Heading().Sized(40));
    caption->Object().SetAnchors({0, 0}, {1, 0});
    caption->Object().SetPivot({0.5f, 0});
    caption->Object().SetAnchoredPosition({0, 12});
    caption->Object().SetSizeDelta({0, 56});
    caption->Object().AddComponent<engine::LocalizedText>()->SetTerm(kComesFromTerm);
    SceneObject* row =
        MakeChild(comesFromObject, "Tiles", {0.5f, 1}, {0, -18}, {gridWidth - 40, kComesFromCell});
    auto* rowLayout = row->AddComponent<engine::HorizontalLayout>();
    rowLayout->spacing = 30;
    rowLayout->childAlignH = engine::HorizontalAlign::Center;
    for (int j = 0; j < kComesFromTiles; ++j) {
        view->comesFromSlots.push_back(BuildTile(
            row, BranchViewNames::kComesFromTilePrefix + std::to_string(j), kComesFromCell, false));
    }
    view->comesFromPanel = comesFromObject;
    return view;
}

void BuildInfoButton(SelectionManager& selection, BranchViewManager& branchView) {
    SceneObject* info = selection.selectionInfoPanel;
    if (info == nullptr) return;
    // Top right, clear of the sell and speed-up buttons below it.
    ButtonView button =
        MakeRoundButton(info, BranchViewNames::kInfoButton, "info", 66, ButtonKind::Secondary);
    Place(*button.root, {1, 0}, {0, -10}, {66, 66});
    BranchViewManager* view = &branchView;
    button.button->onClick.AddPersistentListener([view, life = view->Life()] {
        if (life.Alive()) view->LoadBranchView();
    });
}

}  // namespace wagtide
