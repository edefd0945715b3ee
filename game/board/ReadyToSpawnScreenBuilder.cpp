#include "game/board/ReadyToSpawnScreenBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/board/MergeBoardBuilder.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/ui/IdleMotion.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

void WaitingItemsCount::Update(float) {
    int waiting = 0;
    if (gameData && gameData->jsonPlayerData &&
        gameData->jsonPlayerData->PlayerReadyToSpawnMergeItemList) {
        waiting =
            static_cast<int>(gameData->jsonPlayerData->PlayerReadyToSpawnMergeItemList->size());
    }
    // One waiting item needs no count: the button shows it.
    badge.SetCount(waiting > 1 ? waiting : 0);
}

ReadyToSpawnManager* BuildReadyToSpawnSlot(engine::SceneObject* band, engine::Vec2 at,
                                           float diameter, GameData& gameData) {
    const engine::Vec2 buttonSize{diameter, diameter};
    PanelLook slotLook = PanelLook::Pill(Palette::kCardInset);
    slotLook.outlineWidth = 5;
    slotLook.outlineColor = Palette::kOutline;
    engine::Image* slot = MakePanel(band, ReadyToSpawnNames::kReadyToSpawnButton, {0, 0.5f}, at,
                                    buttonSize, slotLook);
    slot->raycastTarget = false;
    MakePicture(&slot->Object(), "EmptyBox", "ready_box", {0.5f, 0.5f}, {0, 0}, {84, 84})
        ->SetAlpha(0.3f);

    ReadyToSpawnViewManager* view = nullptr;
    ReadyToSpawnManager* manager = BuildReadyToSpawnButton(&slot->Object(), diameter, &view);
    engine::SceneObject* button = view->readyToSpawnButton;
    button->SetName(ReadyToSpawnNames::kReadyToSpawnItem);
    if (auto* picture = view->readyToSpawnButtonImage) {
        picture->Object().SetSizeDelta({112, 112});
    }
    if (engine::SceneObject* stars = view->readyToSpawnStars) {
        auto* twinkle = stars->AddComponent<IdleMotion>();
        twinkle->kind = IdleMotion::Kind::Pulse;
        twinkle->amount = 0.18f;
        twinkle->seconds = 0.7f;
    }

    auto* count = slot->Object().AddComponent<WaitingItemsCount>();
    count->gameData = &gameData;
    count->badge = MakeBadge(button, "WaitingCount", 0, 56);
    // The count sits at the bottom right, clear of the stars.
    Place(*count->badge.root, {1, 1}, {8, 8}, {56, 56});
    return manager;
}

}  // namespace wagtide
