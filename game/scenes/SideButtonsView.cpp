#include "game/scenes/SideButtonsView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/board/MergeBoardBuilder.h"
#include "game/board/ReadyToSpawnManager.h"
#include "game/board/ReadyToSpawnViewManager.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneLayout.h"
#include "game/scenes/MainSceneNames.h"
#include "game/scenes/MainSceneTerms.h"
#include "game/ui/IdleMotion.h"
#include "game/ui/Palette.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using namespace MainSceneLayout;

// Width and height come from the same diameter the button builders receive, so the slot and both
// buttons stay round and equal in size.
constexpr engine::Vec2 kButtonSize{kRoundButtonDiameter, kRoundButtonDiameter};

}  // namespace

void WaitingItemsCount::Update(float) {
    // Stays 0 while the save or its list is absent, so the badge gets a valid count from the first
    // frame.
    int waiting = 0;
    if (gameData && gameData->jsonPlayerData &&
        gameData->jsonPlayerData->PlayerReadyToSpawnMergeItemList) {
        waiting =
            static_cast<int>(gameData->jsonPlayerData->PlayerReadyToSpawnMergeItemList->size());
    }
    // One waiting item needs no count: the button shows it.
    badge.SetCount(waiting > 1 ? waiting : 0);
}

ReadyToSpawnManager* BuildReadyToSpawnSlot(engine::SceneObject* band, GameData& gameData) {
    PanelLook slotLook = PanelLook::Pill(Palette::kCardInset);
    slotLook.outlineWidth = 5;
    slotLook.outlineColor = Palette::kOutline;
    engine::Image* slot = MakePanel(band, MainSceneNames::kReadyToSpawnButton, {0, 0.5f},
                                    kReadyToSpawnButtonAt, kButtonSize, slotLook);
    slot->raycastTarget = false;
    MakePicture(&slot->Object(), "EmptyBox", "ready_box", {0.5f, 0.5f}, {0, 0}, {84, 84})
        ->SetAlpha(0.3f);

    ReadyToSpawnViewManager* view = nullptr;
    ReadyToSpawnManager* manager =
        BuildReadyToSpawnButton(&slot->Object(), kRoundButtonDiameter, &view);
    engine::SceneObject* button = view->readyToSpawnButton;
    button->SetName(MainSceneNames::kReadyToSpawnItem);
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

DropPanelEventHandler* BuildInventoryButton(engine::SceneObject* band) {
    ButtonView button = MakeRoundButton(band, MainSceneNames::kInventoryButton, "inventory",
                                        kRoundButtonDiameter, ButtonKind::Secondary);
    Place(*button.root, {0, 0.5f}, kInventoryButtonAt, kButtonSize);
    // The receiver goes on the button's root, so a drop lands on the same object that takes the
    // press.
    auto* drop = button.root->AddComponent<DropPanelEventHandler>();

    PanelLook tagLook = PanelLook::Pill(Palette::kSecondaryLip);
    tagLook.outlineWidth = 4;
    tagLook.outlineColor = Palette::kCard;
    // Anchored to the middle of the bottom edge and moved down 18, the caption overhangs the
    // button.
    engine::Image* tag = MakePanel(button.root, "Caption", {0.5f, 1}, {0, 18}, {150, 50}, tagLook);
    tag->raycastTarget = false;
    engine::Label* caption = MakeLabel(&tag->Object(), "Text", "",
                                       TextStyle::Number().Sized(30).With(Palette::kInkOnColour));
    caption->Object().AddComponent<engine::LocalizedText>()->SetTerm(MainSceneTerms::kInventory);
    return drop;
}

}  // namespace wagtide
