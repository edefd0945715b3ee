#include "game/board/MergeBoardBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/DragAndDropManager.h"
#include "game/board/MergeGridLoader.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeGridNavigationManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemTemplate.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/board/SelectionManager.h"
#include "game/ui/Palette.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiItemTile.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

// Anchors the child at its parent's centre, so an offset of zero centres it and the offsets
// computed for panels count from the middle of the board.
engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec2 size,
                         engine::Vec2 offset = {}) {
    return MakeChild(parent, name, {0.5f, 0.5f}, offset, size);
}

}  // namespace

MergeBoard BuildMergeBoard(engine::SceneObject* parent, const MergeBoardOptions& options) {
    MergeBoard built;
    const float cell = kMergeItemPanelSize;
    // With 140-unit cells, a 7 × 9 board is 980 × 1260 units. The frame adds 28 to both sides of
    // that, which leaves a border of 14 units around the panels.
    const engine::Vec2 size{options.gridWidth * cell, options.gridHeight * cell};
    built.board = Box(parent, "MergeBoard", size);
    PanelLook frameLook = PanelLook::Flat(Palette::kBoardFrame, 44.0f);
    frameLook.shadowBlur = 24.0f;
    frameLook.shadowOffset = {0.0f, 10.0f};
    MakePanel(built.board, "Frame", {0.5f, 0.5f}, {}, {size.x + 28.0f, size.y + 28.0f}, frameLook)
        ->raycastTarget = false;

    engine::SceneObject* panelLayer = Box(built.board, "Panels", size);
    for (int id = 0; id < options.gridWidth * options.gridHeight; ++id) {
        // Ids run row by row, so id = row * gridWidth + column. On a 7 × 9 board id 10 is row 1,
        // column 3. Its offset from the centre is ((3 - 3) * 140, (1 - 4) * 140) = (0, -420). The
        // panels are pushed in this order because the grid manager uses an id as the index into
        // its panel list.
        const int row = id / options.gridWidth;
        const int column = id % options.gridWidth;
        const engine::Vec2 at{(column - (options.gridWidth - 1) * 0.5f) * cell,
                              (row - (options.gridHeight - 1) * 0.5f) * cell};
        built.panels.push_back(BuildMergeItemPanel(panelLayer, id, at, options.gridWidth));
    }
    built.itemLayer = Box(built.board, "Items", size);

    engine::SceneObject* managers = built.board->CreateChild("BoardManagers");
    built.mergeGridManager = managers->AddComponent<MergeGridManager>();
    built.mergeGridLoader = managers->AddComponent<MergeGridLoader>();
    built.mergeGridNavigationManager = managers->AddComponent<MergeGridNavigationManager>();
    built.dragAndDropManager = managers->AddComponent<DragAndDropManager>();
    built.mergeItemAnimationManager = managers->AddComponent<MergeItemAnimationManager>();

    engine::SceneObject* itemLayer = built.itemLayer;
    engine::Random* random = options.random;
    // The factory captures two pointers by value and not the local `built`, which is gone when the
    // loader calls it. The item layer and the random source must therefore outlive the loader.
    built.mergeGridLoader->mergeItem = [itemLayer, random] {
        return BuildMergeItem(itemLayer, random);
    };
    MergeGridManager* grid = built.mergeGridManager;
    grid->gridWidth = options.gridWidth;
    grid->gridHeight = options.gridHeight;
    grid->mergeItemPanels = built.panels;
    grid->mergeGridLoader = built.mergeGridLoader;
    grid->mergeGridNavigationManager = built.mergeGridNavigationManager;
    grid->dragAndDropManager = built.dragAndDropManager;
    grid->mergeItemAnimationManager = built.mergeItemAnimationManager;
    grid->random = random;
    // This is the same layer the item factory uses. An item removed while it hangs under another
    // parent, such as during a drag, is put back here before its object is reused.
    grid->mergeItemsCanvas = built.itemLayer;

    built.dragAndDropManager->mergeGridManager = grid;
    built.dragAndDropManager->mergeItemDefaultCanvas = options.boardCanvas;
    built.dragAndDropManager->mergeItemDragCanvas = options.dragCanvas;

    MergeItemAnimationManager* flying = built.mergeItemAnimationManager;
    flying->animationObjectParent =
        options.flyingImageParent ? options.flyingImageParent : built.board;
    flying->random = random;
    // Makes a new picture per call under the parent it is given. It takes no pointer input, so a
    // flying image does not block the board beneath it.
    flying->animationPrefab = [](engine::SceneObject* flyParent) {
        engine::SceneObject* object = flyParent->CreateChild("FlyingImage");
        object->SetSize({110.0f, 110.0f});
        auto* image = object->AddComponent<engine::Image>();
        image->raycastTarget = false;
        return image;
    };
    return built;
}

SelectionManager* BuildSelectionPanel(engine::SceneObject* parent, engine::Vec2 size) {
    engine::Image* cardLook =
        MakePanel(parent, "SelectionPanel", {0.5f, 0.5f}, {}, size, PanelLook::Card());
    engine::SceneObject* card = &cardLook->Object();
    auto* selection = card->AddComponent<SelectionManager>();

    const float pictureSide = size.y - 60.0f;
    engine::Image* pictureArea = MakePanel(card, "ItemPicture", {0.0f, 0.5f}, {30.0f, 0.0f},
                                           {pictureSide, pictureSide}, PanelLook::Inset());
    pictureArea->raycastTarget = false;
    selection->selectionMergeItemPanel = &pictureArea->Object();
    selection->selectedMergeItemImage =
        MakeItemTile(&pictureArea->Object(), "Picture", "", pictureSide - 30.0f).picture;
    selection->selectedMergeItemImage->raycastTarget = false;

    // The two margins and the square picture add up to the panel's height. For a 980 × 300 panel
    // the picture side is 240, textLeft is 300 and textWidth is 980 - 300 - 30 = 650.
    const float textLeft = 30.0f + pictureSide + 30.0f;
    const float textWidth = size.x - textLeft - 30.0f;
    // The height of size.y - 150 with a top offset of 24 leaves 126 units below, which is the
    // button row's 26 margin plus its 100 height. Change these numbers together.
    engine::SceneObject* info =
        MakeChild(card, "Info", {0.0f, 0.0f}, {textLeft, 24.0f}, {textWidth, size.y - 150.0f});
    selection->selectionInfoPanel = info;
    engine::SceneObject* titleBox =
        MakeChild(card, "Title", {0.0f, 0.0f}, {textLeft, 28.0f}, {textWidth, 64.0f});
    engine::Label* title = MakeLabel(titleBox, "Text", "",
                                     TextStyle::Heading().Aligned(engine::HorizontalAlign::Left));
    engine::SceneObject* bodyBox =
        MakeChild(card, "Body", {0.0f, 0.0f}, {textLeft, 96.0f}, {textWidth, 80.0f});
    engine::Label* body =
        MakeLabel(bodyBox, "Text", "",
                  TextStyle::Body().With(Palette::kInkSoft).Aligned(engine::HorizontalAlign::Left));
    // These two get a label but no term yet, since the text depends on the selected item. The
    // selection manager receives both the labels and the localizers.
    auto* titleTerm = title->Object().AddComponent<engine::LocalizedText>();
    titleTerm->label = title;
    auto* bodyTerm = body->Object().AddComponent<engine::LocalizedText>();
    bodyTerm->label = body;
    selection->selectionMergeScreenItemDetailTitleText = title;
    selection->selectionMergeScreenItemDetailBodyText = body;
    selection->selectionMergeScreenItemDetailTitleLocalize = titleTerm;
    selection->selectionMergeScreenItemDetailBodyLocalize = bodyTerm;

    const engine::Vec2 buttonSize{250.0f, 100.0f};
    engine::SceneObject* row =
        MakeChild(card, "Buttons", {1.0f, 1.0f}, {-30.0f, -26.0f}, {textWidth, buttonSize.y});
    selection->selectionButtonPanel = row;

    // Sell and Undo have the same anchor, offset and size, so they occupy one place and are meant
    // to be shown one at a time. Speed-up sits 274 units further left, a button's width plus a gap
    // of 24, and can appear beside either of them.
    engine::SceneObject* sale = MakeChild(row, "Sell", {1.0f, 0.5f}, {}, buttonSize);
    ButtonView sell = MakeButton(sale, "SellButton", "0", buttonSize, ButtonKind::Warm, "coin");
    sell.button->onClick.AddPersistentListener([selection] { selection->SellItem(); });
    selection->selectionSalePanel = sale;
    selection->selectionSellValueText = sell.label;

    engine::SceneObject* undo = MakeChild(row, "Undo", {1.0f, 0.5f}, {}, buttonSize);
    ButtonView undoButton =
        MakeButton(undo, "UndoButton", "Undo", buttonSize, ButtonKind::Secondary, "undo");
    undoButton.button->onClick.AddPersistentListener([selection] { selection->UndoSale(); });
    // A button may come back without a label. The localizer is given its label before the term, so
    // that it has a target when the term is set.
    if (undoButton.label) {
        auto* undoTerm = undoButton.label->Object().AddComponent<engine::LocalizedText>();
        undoTerm->label = undoButton.label;
        undoTerm->SetTerm("GENERAL/undo");
    }
    selection->selectionUndoSalePanel = undo;

    engine::SceneObject* speedup =
        MakeChild(row, "Speedup", {1.0f, 0.5f}, {-(buttonSize.x + 24.0f), 0.0f}, buttonSize);
    ButtonView speed =
        MakeButton(speedup, "SpeedUpButton", "0", buttonSize, ButtonKind::Primary, "gem");
    speed.button->onClick.AddPersistentListener([selection] { selection->SpeedupTime(); });
    selection->speedupPanel = speedup;
    selection->speedupValueText = speed.label;

    // Nothing is selected at the start. The sell area is left active inside the hidden row, so
    // showing the row alone brings up Sell, while Undo and Speed-up must be switched on
    // separately.
    selection->selectionMergeItemPanel->SetActive(false);
    row->SetActive(false);
    undo->SetActive(false);
    speedup->SetActive(false);
    return selection;
}

ReadyToSpawnManager* BuildReadyToSpawnButton(engine::SceneObject* parent, float diameter,
                                             ReadyToSpawnViewManager** viewOut) {
    engine::SceneObject* holder = Box(parent, "ReadyToSpawn", {diameter, diameter});
    auto* manager = holder->AddComponent<ReadyToSpawnManager>();
    auto* view = holder->AddComponent<ReadyToSpawnViewManager>();
    manager->readyToSpawnViewManager = view;
    // The holder stays active while the button inside it is hidden, so it can serve as the
    // animation's starting place in both states.
    manager->readyToSpawnInitialPositionForAnimation = holder;

    ButtonView button = MakeRoundButton(holder, "Button", "ready_box", diameter, ButtonKind::Warm);
    button.button->onClick.AddPersistentListener(
        [manager] { manager->AddReadyToSpawnItemToGrid(); });
    view->readyToSpawnButton = button.root;
    view->readyToSpawnButtonImage = button.icon;
    engine::Image* stars = MakePicture(button.root, "Stars", "sparkle", {1.0f, 0.0f}, {},
                                       {diameter * 0.38f, diameter * 0.38f});
    stars->raycastTarget = false;
    view->readyToSpawnStars = &stars->Object();
    // Hides the picture and the stars together, since both belong to the button's root.
    button.root->SetActive(false);
    if (viewOut) *viewOut = view;
    return manager;
}

namespace {

// While no item is shown, a pointing hand fills the item's place on the selection panel, and
// the hint text gets a size that fits the panel.
void AddSelectionHint(SelectionManager& selection, float bodyTextSize) {
    engine::SceneObject* itemArea = selection.selectionMergeItemPanel;
    if (itemArea == nullptr || itemArea->Parent() == nullptr) return;
    engine::Image* hint = MakePanel(itemArea->Parent(), "SelectionHint", {0, 0}, {0, 0},
                                    itemArea->Size(), PanelLook::Inset());
    hint->raycastTarget = false;
    engine::SceneObject& hintObject = hint->Object();
    hintObject.SetAnchors(itemArea->AnchorMin(), itemArea->AnchorMax());
    hintObject.SetPivot(itemArea->Pivot());
    hintObject.SetAnchoredPosition(itemArea->AnchoredPosition());
    hintObject.SetSiblingIndex(itemArea->SiblingIndex());
    const engine::Vec2 side = itemArea->Size() * 0.6f;
    MakePicture(&hintObject, "Hand", "hand", {0.5f, 0.5f}, {0, 0}, side);
    if (engine::Label* body = selection.selectionMergeScreenItemDetailBodyText) {
        body->SetFontSize(bodyTextSize);
    }
}

}  // namespace

void AddSelectionHintAndButtonRow(SelectionManager& selection, float bodyTextSize,
                                  float buttonSpacing) {
    AddSelectionHint(selection, bodyTextSize);
    // The shown areas line up from the right, the speed-up left of the sale: a generator that
    // cannot be sold yet shows its speed-up at the right edge, clear of the texts.
    if (engine::SceneObject* row = selection.selectionButtonPanel) {
        if (selection.speedupPanel) selection.speedupPanel->SetAsFirstSibling();
        auto* layout = row->AddComponent<engine::HorizontalLayout>();
        layout->spacing = buttonSpacing;
        layout->childAlignH = engine::HorizontalAlign::Right;
        layout->childAlignV = engine::VerticalAlign::Middle;
    }
}

}  // namespace wagtide
