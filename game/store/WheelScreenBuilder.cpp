#include "game/store/WheelScreenBuilder.h"

#include <string>

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/store/FortuneWheel.h"
#include "game/store/StoreNames.h"
#include "game/store/StoreTerms.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/ui/IdleMotion.h"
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

constexpr float kWheelDiameter = 780;
constexpr float kFaceDiameter = 660;
constexpr Vec2 kWindow{960, 1380};

void Localize(engine::Label* label, const char* term) {
    label->Object().AddComponent<engine::LocalizedText>()->SetTerm(term);
}

// An object the size of the face, centred on it, turned by the angle: children placed towards
// its top edge sit on that spoke of the wheel.
SceneObject* MakeSpoke(SceneObject* parent, const std::string& name, float degreesClockwise) {
    SceneObject* spoke =
        MakeChild(parent, name, {0.5f, 0.5f}, {0, 0}, {kFaceDiameter, kFaceDiameter});
    spoke->SetRotation(-degreesClockwise);
    return spoke;
}

void DrawPiece(SceneObject* parent, const WheelPiece& piece, float degrees, Vec2 size) {
    SceneObject* spoke = MakeSpoke(parent, "Piece_" + std::to_string(piece.Index), degrees);
    const float tile = std::min(size.x, size.y) * 0.92f;
    PanelLook look = PanelLook::Pill(Palette::kCard);
    look.outlineWidth = 5;
    look.outlineColor = Palette::kWarm;
    look.shadowBlur = 10;
    look.shadowOffset = {0, 4};
    engine::Image* disc =
        MakePanel(spoke, "Disc", {0.5f, 0}, {0, 52}, {tile + 20, tile + 20}, look);
    disc->raycastTarget = false;
    MakeItemTile(&disc->Object(), "Item", piece.Icon, tile);
}

void DrawLine(SceneObject* parent, float degrees) {
    SceneObject* spoke = MakeSpoke(parent, "Line", degrees);
    PanelLook look = PanelLook::Flat(engine::Color::Hex(0xFFFFFF, 0.9f), 5);
    engine::Image* line =
        MakePanel(spoke, "Bar", {0.5f, 0}, {0, 8}, {10, kFaceDiameter * 0.5f - 70}, look);
    line->raycastTarget = false;
    PanelLook bulb = PanelLook::Pill(Palette::kCoin);
    bulb.outlineWidth = 3;
    bulb.outlineColor = Palette::kCard;
    MakePanel(spoke, "Bulb", {0.5f, 0}, {0, -2}, {26, 26}, bulb)->raycastTarget = false;
}

}  // namespace

void BuildWheelOfFortune(SceneObject* popUpLayer, WheelOfFortuneManager& manager,
                         engine::Random& random) {
    PopUpView view = MakePopUp(popUpLayer, StoreNames::kWheel, "", kWindow);
    Localize(view.title, StoreTerms::kWheelTitle);
    view.close.root->SetName(StoreNames::kWheelCloseButton);
    WheelOfFortuneManager* wheelManager = &manager;
    view.close.button->onClick.AddPersistentListener([wheelManager, life = wheelManager->Life()] {
        if (life.Alive()) wheelManager->ClaimInitialReward();
    });
    SceneObject* content = view.content;

    SceneObject* wheelArea =
        MakeChild(content, "Wheel", {0.5f, 0}, {0, 40}, {kWheelDiameter, kWheelDiameter});
    MakePicture(wheelArea, "Rays", "wheel_rays", {0.5f, 0.5f}, {0, 0},
                {kWheelDiameter + 60, kWheelDiameter + 60})
        ->SetAlpha(0.7f);
    MakePicture(wheelArea, "Rim", "wheel_rim", {0.5f, 0.5f}, {0, 0},
                {kWheelDiameter, kWheelDiameter});
    SceneObject* face =
        MakeChild(wheelArea, "Face", {0.5f, 0.5f}, {0, 0}, {kFaceDiameter, kFaceDiameter});
    auto* faceImage = face->AddComponent<engine::Image>();
    faceImage->SetPicture("wheel_face_8");
    faceImage->raycastTarget = false;
    SceneObject* lines = MakeFill(face, "Lines");
    SceneObject* pieces = MakeFill(face, "Pieces");
    MakePicture(wheelArea, "Hub", "wheel_hub", {0.5f, 0.5f}, {0, 0}, {150, 150});
    MakePicture(wheelArea, "Pointer", "wheel_pointer", {0.5f, 0}, {0, -34}, {110, 130});

    auto* wheel = wheelArea->AddComponent<FortuneWheel>();
    wheel->wheelCircle = face;
    wheel->wheelPiecesParent = pieces;
    wheel->linesParent = lines;
    wheel->wheelPiecePrefab = DrawPiece;
    wheel->linePrefab = DrawLine;
    wheel->paintFace = [faceImage](int count) {
        faceImage->SetPicture("wheel_face_" + std::to_string(std::clamp(count, 2, 12)));
    };
    wheel->rand = &random;
    wheel->playTick = [] { PlayUiSound("wheel_tick"); };
    wheel->wheelOfFortuneManager = &manager;

    // The prize banner, shown once the spin has granted its item.
    PanelLook bannerLook = PanelLook::Pill(Palette::kCard);
    bannerLook.outlineWidth = 5;
    bannerLook.outlineColor = Palette::kWarm;
    bannerLook.shadowBlur = 14;
    engine::Image* banner =
        MakePanel(content, StoreNames::kWheelPrize, {0.5f, 0}, {0, 850}, {640, 150}, bannerLook);
    banner->raycastTarget = false;
    ItemTileView prizeTile = MakeItemTile(&banner->Object(), "Item", "gift", 120);
    Place(*prizeTile.root, {0, 0.5f}, {24, 0}, {120, 120});
    engine::Label* prizeText =
        MakeLabel(&banner->Object(), "Text", "",
                  TextStyle::Heading().Sized(44).Aligned(engine::HorizontalAlign::Left));
    prizeText->Object().StretchToParent(170, 0, 20, 0);
    banner->Object().SetActive(false);
    SceneObject* bannerObject = &banner->Object();
    manager.showPrize = [bannerObject, prizeTile, prizeText](const WheelPiece& prize) mutable {
        prizeTile.SetPicture(prize.Icon);
        // What was won, by name and amount: "You won 2 × Pupcake!".
        prizeText->SetText(prize.Label.empty()
                               ? engine::Localizer().Translate(StoreTerms::kWheelPrize)
                               : engine::Localizer().Translate(
                                     StoreTerms::kWheelPrizeNamed,
                                     {std::to_string(std::max(1, prize.Amount)), prize.Label}));
        bannerObject->SetActive(true);
        bannerObject->SetScale(0.6f);
        engine::DoScale(*bannerObject, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
        PlayUiSound("level_up");
    };

    const Vec2 buttonSize{440, 150};
    ButtonView spin = MakeButton(content, StoreNames::kSpinButton, "Spin", buttonSize,
                                 ButtonKind::Primary, "wheel");
    Place(*spin.root, {0.5f, 1}, {0, -20}, buttonSize);
    Localize(spin.label, StoreTerms::kWheelSpin);
    spin.button->onClick.AddPersistentListener([wheelManager, life = wheelManager->Life()] {
        if (life.Alive()) wheelManager->SpinWheel();
    });
    auto* pulse = spin.root->AddComponent<IdleMotion>();
    pulse->kind = IdleMotion::Kind::Pulse;
    pulse->amount = 0.05f;
    pulse->seconds = 0.9f;

    ButtonView doubled = MakeButton(content, StoreNames::kDoubleRewardButton, "Double", buttonSize,
                                    ButtonKind::Warm, "ad");
    Place(*doubled.root, {0.5f, 1}, {0, -20}, buttonSize);
    Localize(doubled.label, StoreTerms::kWheelDouble);
    doubled.button->onClick.AddPersistentListener([wheelManager, life = wheelManager->Life()] {
        if (life.Alive()) wheelManager->PlayDoubleRewardAd();
    });
    doubled.root->SetActive(false);

    manager.spinWheelButton = spin.root;
    manager.doubleRewardButton = doubled.root;
    manager.claimRewardButton = nullptr;
    manager.fortuneWheel = wheel;
    manager.wheelCanvas = view.root;
    manager.random = &random;
}

}  // namespace wagtide
