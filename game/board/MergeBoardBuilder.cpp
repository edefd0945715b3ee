#include "game/board/MergeBoardBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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

namespace wagtide {
namespace {

constexpr engine::Color kFrame = engine::Color::Hex(0xF1D7C0);
constexpr engine::Color kCard = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kInk = engine::Color::Hex(0x5A4867);
constexpr engine::Color kInkSoft = engine::Color::Hex(0x9C8BA8);
constexpr engine::Color kCoin = engine::Color::Hex(0xFFC56E);
constexpr engine::Color kCoinLip = engine::Color::Hex(0xE39C3A);
constexpr engine::Color kUndo = engine::Color::Hex(0x8CC4FF);
constexpr engine::Color kUndoLip = engine::Color::Hex(0x5C97DB);
constexpr engine::Color kGem = engine::Color::Hex(0x7ED492);
constexpr engine::Color kGemLip = engine::Color::Hex(0x52AE68);

engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec2 size,
                         engine::Vec2 offset = {}) {
    engine::SceneObject* box = parent->CreateChild(name);
    box->SetSize(size);
    box->SetAnchoredPosition(offset);
    return box;
}

engine::Image* Rounded(engine::SceneObject* object, engine::Color color, float radius,
                       bool raycast = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->drawPanel = true;
    image->panel.radius = radius;
    image->raycastTarget = raycast;
    return image;
}

engine::Label* Text(engine::SceneObject* parent, const std::string& name, engine::Vec2 size,
                    engine::Vec2 offset, float fontSize, bool bold, engine::Color color,
                    engine::HorizontalAlign align = engine::HorizontalAlign::Center) {
    engine::SceneObject* object = Box(parent, name, size, offset);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetColor(color);
    label->hAlign = align;
    label->raycastTarget = false;
    return label;
}

// A chunky button: a face on a darker lip, a label, optionally a picture left of the label.
engine::Button* ChunkyButton(engine::SceneObject* parent, const std::string& name,
                             engine::Vec2 size, engine::Vec2 offset, engine::Color face,
                             engine::Color lip, const char* picture, engine::Label** label) {
    engine::SceneObject* root = Box(parent, name, size, offset);
    Rounded(root, lip, 28.0f, true)->panel.shadowBlur = 10.0f;
    engine::SceneObject* top = Box(root, "Face", {size.x, size.y - 10.0f}, {0.0f, -5.0f});
    Rounded(top, face, 28.0f);
    if (picture) {
        engine::SceneObject* icon =
            Box(top, "Icon", {56.0f, 56.0f}, {-size.x * 0.5f + 50.0f, 0.0f});
        auto* image = icon->AddComponent<engine::Image>();
        image->SetPicture(picture);
        image->raycastTarget = false;
    }
    *label = Text(top, "Label", {size.x - (picture ? 90.0f : 20.0f), size.y - 10.0f},
                  {picture ? 30.0f : 0.0f, 0.0f}, 44.0f, true, engine::Color::Hex(0xFFFFFF));
    return root->AddComponent<engine::Button>();
}

}  // namespace

MergeBoard BuildMergeBoard(engine::SceneObject* parent, const MergeBoardOptions& options) {
    MergeBoard built;
    const float cell = kMergeItemPanelSize;
    const engine::Vec2 size{options.gridWidth * cell, options.gridHeight * cell};
    built.board = Box(parent, "MergeBoard", size);
    engine::SceneObject* frame = Box(built.board, "Frame", {size.x + 28.0f, size.y + 28.0f});
    Rounded(frame, kFrame, 44.0f)->panel.shadowBlur = 18.0f;

    engine::SceneObject* panelLayer = Box(built.board, "Panels", size);
    for (int id = 0; id < options.gridWidth * options.gridHeight; ++id) {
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
    grid->mergeItemsCanvas = built.itemLayer;

    built.dragAndDropManager->mergeGridManager = grid;
    built.dragAndDropManager->mergeItemDefaultCanvas = options.boardCanvas;
    built.dragAndDropManager->mergeItemDragCanvas = options.dragCanvas;

    MergeItemAnimationManager* flying = built.mergeItemAnimationManager;
    flying->animationObjectParent =
        options.flyingImageParent ? options.flyingImageParent : built.board;
    flying->random = random;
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
    engine::SceneObject* card = Box(parent, "SelectionPanel", size);
    Rounded(card, kCard, 40.0f)->panel.shadowBlur = 16.0f;
    auto* selection = card->AddComponent<SelectionManager>();

    const float left = -size.x * 0.5f;
    engine::SceneObject* imageArea = Box(card, "ItemPicture", {size.y - 60.0f, size.y - 60.0f},
                                         {left + 30.0f + (size.y - 60.0f) * 0.5f, 0.0f});
    Rounded(imageArea, engine::Color::Hex(0xFFF0E2), 30.0f);
    engine::SceneObject* picture = Box(imageArea, "Picture", {size.y - 90.0f, size.y - 90.0f});
    selection->selectedMergeItemImage = picture->AddComponent<engine::Image>();
    selection->selectedMergeItemImage->raycastTarget = false;
    selection->selectionMergeItemPanel = imageArea;

    const float textLeft = left + size.y + 10.0f;
    const float textWidth = size.x * 0.5f - (textLeft - left) + size.x * 0.5f - 40.0f;
    engine::SceneObject* info =
        Box(card, "Info", {textWidth, size.y - 40.0f}, {textLeft + textWidth * 0.5f, 0.0f});
    selection->selectionInfoPanel = info;
    engine::Label* title = Text(card, "Title", {textWidth, 60.0f},
                                {textLeft + textWidth * 0.5f, -size.y * 0.5f + 50.0f}, 46.0f, true,
                                kInk, engine::HorizontalAlign::Left);
    engine::Label* body = Text(card, "Body", {textWidth, 90.0f},
                               {textLeft + textWidth * 0.5f, -size.y * 0.5f + 120.0f}, 36.0f, false,
                               kInkSoft, engine::HorizontalAlign::Left);
    body->wrap = true;
    auto* titleTerm = title->Object().AddComponent<engine::LocalizedText>();
    titleTerm->label = title;
    auto* bodyTerm = body->Object().AddComponent<engine::LocalizedText>();
    bodyTerm->label = body;
    selection->selectionMergeScreenItemDetailTitleText = title;
    selection->selectionMergeScreenItemDetailBodyText = body;
    selection->selectionMergeScreenItemDetailTitleLocalize = titleTerm;
    selection->selectionMergeScreenItemDetailBodyLocalize = bodyTerm;

    const engine::Vec2 buttonSize{250.0f, 96.0f};
    const float buttonY = size.y * 0.5f - 75.0f;
    engine::SceneObject* row = Box(card, "Buttons", {size.x, buttonSize.y}, {0.0f, buttonY});
    selection->selectionButtonPanel = row;
    const float rightmost = size.x * 0.5f - 40.0f - buttonSize.x * 0.5f;

    engine::SceneObject* sale = Box(row, "Sell", buttonSize, {rightmost, 0.0f});
    engine::Label* sellValue = nullptr;
    ChunkyButton(sale, "SellButton", buttonSize, {}, kCoin, kCoinLip, "coin", &sellValue)
        ->onClick.AddPersistentListener([selection] { selection->SellItem(); });
    selection->selectionSalePanel = sale;
    selection->selectionSellValueText = sellValue;

    engine::SceneObject* undo = Box(row, "Undo", buttonSize, {rightmost, 0.0f});
    engine::Label* undoText = nullptr;
    ChunkyButton(undo, "UndoButton", buttonSize, {}, kUndo, kUndoLip, nullptr, &undoText)
        ->onClick.AddPersistentListener([selection] { selection->UndoSale(); });
    auto* undoTerm = undoText->Object().AddComponent<engine::LocalizedText>();
    undoTerm->label = undoText;
    undoTerm->SetTerm("GENERAL/undo");
    selection->selectionUndoSalePanel = undo;

    engine::SceneObject* speedup =
        Box(row, "Speedup", buttonSize, {rightmost - buttonSize.x - 24.0f, 0.0f});
    engine::Label* price = nullptr;
    ChunkyButton(speedup, "SpeedupButton", buttonSize, {}, kGem, kGemLip, "gem", &price)
        ->onClick.AddPersistentListener([selection] { selection->SpeedupTime(); });
    selection->speedupPanel = speedup;
    selection->speedupValueText = price;

    imageArea->SetActive(false);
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

    engine::SceneObject* button = Box(holder, "Button", {diameter, diameter});
    Rounded(button, kCoinLip, diameter * 0.5f, true)->panel.shadowBlur = 12.0f;
    engine::SceneObject* face = Box(button, "Face", {diameter - 10.0f, diameter - 14.0f}, {0, -4});
    Rounded(face, kCoin, diameter * 0.5f);
    engine::SceneObject* stars = Box(button, "Stars", {diameter * 0.4f, diameter * 0.4f},
                                     {diameter * 0.34f, -diameter * 0.34f});
    stars->AddComponent<engine::Image>()->SetPicture("star");
    engine::SceneObject* picture = Box(button, "Picture", {diameter * 0.72f, diameter * 0.72f});
    view->readyToSpawnButtonImage = picture->AddComponent<engine::Image>();
    view->readyToSpawnButtonImage->raycastTarget = false;
    view->readyToSpawnButton = button;
    manager->readyToSpawnInitialPositionForAnimation = holder;
    view->readyToSpawnStars = stars;
    button->AddComponent<engine::Button>()->onClick.AddPersistentListener(
        [manager] { manager->AddReadyToSpawnItemToGrid(); });
    button->SetActive(false);
    if (viewOut) *viewOut = view;
    return manager;
}

}  // namespace wagtide
