#include "game/map/MapQuestItemSlotView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/PressScale.h"
#include "game/ui/QuestItemCount.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

void MapQuestItemSlotView::EnableQuestItem(const std::string& itemPicture,
                                           MapQuestItemState itemState, QuestType /*questType*/,
                                           int slotIndex) {
    // Stored before the root check, so state and index are current even for a slot with nothing to
    // draw.
    state = itemState;
    index = slotIndex;
    if (!root) return;
    root->SetActive(true);
    if (picture) {
        picture->SetPicture(itemPicture);
        // Every state but NotPossibleToHandIn counts as there; the tile colour and the tick below
        // follow the same test.
        const bool there = itemState != MapQuestItemState::NotPossibleToHandIn;
        picture->SetAlpha(there ? 1.0f : 0.55f);
    }
    if (tile) {
        tile->SetColor(itemState == MapQuestItemState::NotPossibleToHandIn
                           ? Palette::kCardInset
                           : engine::Color::Hex(0xE2F7DF));
    }
    if (tick) tick->SetActive(itemState != MapQuestItemState::NotPossibleToHandIn);
}

void MapQuestItemSlotView::SetCount(int owned, int needed) {
    if (!count) return;
    count->Object().Parent()->SetActive(needed > 0);
    if (needed > 0) ShowQuestItemCount(*count, owned, needed);
}

void MapQuestItemSlotView::DisableQuestItem() {
    if (root) root->SetActive(false);
}

void MapQuestItemSlotView::SetQuestItemActiveState(bool shown) {
    if (root) root->SetActive(shown);
}

MapQuestItemSlotView MakeMapQuestItemSlot(engine::SceneObject* parent, std::string name,
                                          float side) {
    MapQuestItemSlotView view;
    PanelLook look = PanelLook::Flat(Palette::kCardInset, side * 0.22f);
    look.outlineWidth = 3;
    look.outlineColor = Palette::kOutline;
    view.tile = MakePanel(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {side, side}, look);
    view.root = &view.tile->Object();
    view.infoButton = view.root->AddComponent<engine::Button>();
    view.root->AddComponent<PressScale>();
    view.picture =
        MakePicture(view.root, "Item", "", {0.5f, 0.5f}, {0, 0}, {side * 0.8f, side * 0.8f});
    engine::Image* tick = MakePicture(view.root, "Tick", "check", {1, 1},
                                      {side * 0.12f, side * 0.12f}, {side * 0.42f, side * 0.42f});
    view.tick = &tick->Object();
    view.tick->SetActive(false);
    view.count = MakeQuestItemCount(view.root, side);
    return view;
}

}  // namespace wagtide
