#include "game/board/MergeItemTemplate.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "game/board/MergeItemEventHandler.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemPanelEventHandler.h"
#include "game/board/MergeItemPanelManager.h"
#include "game/board/MergeItemViewManager.h"
#include "game/ui/Palette.h"
#include "game/ui/UiItemTile.h"

namespace wagtide {
namespace {

constexpr engine::Color kSelectionFrame = Palette::kSecondaryLip;

engine::SceneObject* Child(engine::SceneObject* parent, const char* name, engine::Vec2 size,
                           engine::Vec2 offset = {}) {
    engine::SceneObject* child = parent->CreateChild(name);
    child->SetSize(size);
    child->SetAnchoredPosition(offset);
    return child;
}

// Pictures ignore the pointer by default, so that it reaches the item's own tile and not a
// decoration above it.
engine::Image* Picture(engine::SceneObject* object, const std::string& picture,
                       bool raycastTarget = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetPicture(picture);
    image->raycastTarget = raycastTarget;
    return image;
}

}  // namespace

MergeItemManager* BuildMergeItem(engine::SceneObject* parent, engine::Random* random) {
    const float side = MergeItemManager::kItemSize;
    engine::SceneObject* item = Child(parent, "MergeItem", {side, side});

    // The tile under the picture catches the pointer for the whole item.
    auto* tile = item->AddComponent<engine::Image>();
    tile->SetColor(engine::Color::Hex(0xFFFFFF, 0.0f));
    tile->raycastTarget = true;

    engine::SceneObject* selection = Child(item, "Selection", {side + 12.0f, side + 12.0f});
    auto* frame = selection->AddComponent<engine::Image>();
    frame->raycastTarget = false;
    frame->drawPanel = true;
    frame->panel.radius = 26.0f;
    frame->panel.outlineWidth = 6.0f;
    frame->panel.outlineColor = kSelectionFrame;
    frame->SetColor(kSelectionFrame.WithAlpha(0.18f));
    selection->SetActive(false);

    // Behind the picture: the glow of a merge, shown only while it fades.
    engine::SceneObject* glow = Child(item, "Glow", {side * 1.7f, side * 1.7f});
    Picture(glow, kMergeGlowPicture);
    glow->SetActive(false);

    engine::SceneObject* icon = Child(item, "Icon", {side, side});
    // Item pictures carry their rounded tile in the picture manifest.
    engine::Image* picture = MakeItemTile(icon, "Picture", "", side - 14.0f).picture;
    picture->raycastTarget = false;

    engine::SceneObject* lockedOverlay = Child(item, "Locked", {side, side});
    auto* lockedTile = lockedOverlay->AddComponent<engine::Image>();
    lockedTile->raycastTarget = false;
    lockedTile->drawPanel = true;
    lockedTile->panel.radius = 24.0f;
    lockedTile->panel.outlineWidth = 4.0f;
    lockedTile->panel.outlineColor = Palette::kLockedTileRim;
    lockedTile->SetColor(Palette::kLockedTile);
    engine::Image* lockedImage =
        Picture(Child(lockedOverlay, "Lock", {side * 0.5f, side * 0.5f}), kLockedPicture);
    lockedOverlay->SetActive(false);

    // The web lies over the picture without hiding it.
    engine::Image* cobweb =
        Picture(Child(item, "Cobweb", {side - 10.0f, side - 10.0f}), kCobwebPicture);
    cobweb->drawPanel = true;  // the veil under the web
    cobweb->panel.radius = 24.0f;
    cobweb->SetColor(Palette::kCobwebVeil);
    cobweb->Object().SetActive(false);

    engine::SceneObject* energy =
        Child(item, "Energy", {44.0f, 44.0f}, {side * 0.34f, -side * 0.34f});
    Picture(energy, kEnergyPicture);
    energy->SetActive(false);

    engine::SceneObject* clock =
        Child(item, "Clock", {52.0f, 52.0f}, {side * 0.32f, -side * 0.32f});
    Picture(clock, kClockPicture)->SetColor(engine::Color::Hex(0xFFFFFF, 0.45f));
    clock->GetComponent<engine::Image>()->drawPanel = true;
    clock->GetComponent<engine::Image>()->panel.radius = 26.0f;
    engine::Image* clockFill = Picture(Child(clock, "Fill", {52.0f, 52.0f}), kClockPicture);
    clockFill->fillMethod = engine::FillMethod::Radial360;
    clockFill->SetFillAmount(0.0f);
    clock->SetActive(false);

    engine::SceneObject* blueCheck =
        Child(item, "QuestCheck", {40.0f, 40.0f}, {-side * 0.34f, side * 0.34f});
    Picture(blueCheck, kBlueCheckPicture);
    blueCheck->SetActive(false);
    engine::SceneObject* greenCheck =
        Child(item, "TaskCheck", {40.0f, 40.0f}, {side * 0.34f, side * 0.34f});
    Picture(greenCheck, kCheckPicture);
    greenCheck->SetActive(false);

    auto* group = item->AddComponent<engine::InputGroup>();
    auto* view = item->AddComponent<MergeItemViewManager>();
    view->mergeItemIcon = icon;
    view->mergeGlow = glow;
    view->mergeItemImage = picture;
    view->mergeItemSelectedImage = selection;
    view->mergeItemLockedOverlay = lockedOverlay;
    view->mergeItemLockedImage = lockedImage;
    view->mergeItemCobwebImage = cobweb;
    view->mergeItemEnergy = energy;
    view->mergeItemClock = clock;
    view->clockFill = clockFill;
    view->questItemBlueCheckMark = blueCheck;
    view->questItemGreenCheckMark = greenCheck;
    view->lockedImages = {kLockedPicture};
    view->lightCobwebImages = {kCobwebPicture};
    view->darkerCobwebImages = {kCobwebPicture};
    view->random = random;
    view->mergeItemImageCobwebColor = Palette::kCobwebItem;

    auto* manager = item->AddComponent<MergeItemManager>();
    manager->mergeItemViewManager = view;
    manager->canvasGroup = group;

    auto* handler = item->AddComponent<MergeItemEventHandler>();
    handler->canvasGroup = group;
    handler->mergeItemManager = manager;

    item->SetActive(false);
    return manager;
}

MergeItemPanelManager* BuildMergeItemPanel(engine::SceneObject* parent, int panelId,
                                           engine::Vec2 position, int /*gridWidth*/) {
    engine::Image* look =
        MakeBoardCell(parent, "Panel_" + std::to_string(panelId), panelId, kMergeItemPanelSize);
    // The panel must catch the pointer itself, or a drop on an empty panel would not reach its
    // handler.
    look->raycastTarget = true;
    engine::SceneObject* object = &look->Object();
    object->SetAnchoredPosition(position);

    auto* panel = object->AddComponent<MergeItemPanelManager>();
    auto* handler = object->AddComponent<MergeItemPanelEventHandler>();
    // Panel and handler point to each other: the handler names the panel in its event, and the
    // panel gives out the handler so that others can subscribe.
    handler->mergeItemPanelManager = panel;
    panel->mergeItemPanelEventHandler = handler;
    return panel;
}

}  // namespace wagtide
