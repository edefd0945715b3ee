#include "game/store/WheelScreenBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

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

constexpr float kWheelDiameter = 840;
constexpr float kFaceDiameter = 710;
constexpr Vec2 kWindow{960, 1380};
// A piece's name sits this far inside the face's edge, its picture below it.
constexpr float kPieceNameTop = 40;
constexpr float kPieceNameHeight = 50;
constexpr float kPieceNameMaxWidth = 210;
constexpr float kPieceNameSize = 28;
constexpr float kPieceNameMinSize = 24;
constexpr float kPieceTileTop = 96;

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

// The piece's name, one line, as large as fits the width its slice has near the rim.
void FitPieceName(engine::Label& name, float width) {
    name.SetFontSize(kPieceNameSize);
    const float need = name.PreferredWidth();
    if (need > width) name.SetFontSize(std::max(kPieceNameMinSize, kPieceNameSize * width / need));
}

// A piece names its prize before the spin: the item's name near the rim, where the slice is
// widest, its picture below, and the amount on a chip at the picture's corner.
void DrawPiece(SceneObject* parent, const WheelPiece& piece, float degrees, Vec2 size,
               int pieceCount) {
    SceneObject* spoke = MakeSpoke(parent, "Piece_" + std::to_string(piece.Index), degrees);
    const float tile = std::min(size.x, size.y) * 0.8f;
    PanelLook look = PanelLook::Pill(Palette::kCard);
    look.outlineWidth = 5;
    look.outlineColor = Palette::kWarm;
    look.shadowBlur = 10;
    look.shadowOffset = {0, 4};
    engine::Image* disc =
        MakePanel(spoke, "Disc", {0.5f, 0}, {0, kPieceTileTop}, {tile + 16, tile + 16}, look);
    disc->raycastTarget = false;
    MakeItemTile(&disc->Object(), "Item", piece.Icon, tile);

    // The chord of the slice at the name's height, less a margin on each side.
    constexpr float kPi = 3.14159265f;
    const float radius = kFaceDiameter * 0.5f - kPieceNameTop - kPieceNameHeight * 0.5f;
    const float width =
        std::min(kPieceNameMaxWidth,
                 2 * radius * std::sin(kPi / static_cast<float>(std::max(2, pieceCount))) - 18);
    TextStyle nameStyle = TextStyle::Heading().Sized(kPieceNameSize).With(Palette::kInk);
    nameStyle.outlineWidth = 4;
    nameStyle.outlineColor = Palette::kCard;
    SceneObject* nameArea = MakeChild(spoke, StoreNames::kWheelPieceName, {0.5f, 0},
                                      {0, kPieceNameTop}, {width, kPieceNameHeight});
    engine::Label* name = MakeLabel(nameArea, "Text", piece.Label, nameStyle, 0, 0);
    FitPieceName(*name, width);

    PanelLook chipLook = PanelLook::Pill(Palette::kAccentLip);
    chipLook.outlineWidth = 3;
    chipLook.outlineColor = Palette::kCard;
    engine::Image* chip = MakePanel(&disc->Object(), StoreNames::kWheelPieceAmount, {1, 1},
                                    {14, 10}, {70, 40}, chipLook);
    chip->raycastTarget = false;
    MakeLabel(&chip->Object(), "Text", "\u00D7" + std::to_string(std::max(1, piece.Amount)),
              TextStyle::Number().Sized(28).With(Palette::kInkOnColour), 0, 0);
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
    wheel->wheelPiecePrefab = [wheel](SceneObject* parent, const WheelPiece& piece, float degrees,
                                      Vec2 size) {
        DrawPiece(parent, piece, degrees, size, static_cast<int>(wheel->wheelPieces.size()));
    };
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
        MakePanel(content, StoreNames::kWheelPrize, {0.5f, 0}, {0, 900}, {640, 136}, bannerLook);
    banner->raycastTarget = false;
    ItemTileView prizeTile = MakeItemTile(&banner->Object(), "Item", "gift", 108);
    Place(*prizeTile.root, {0, 0.5f}, {24, 0}, {108, 108});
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
