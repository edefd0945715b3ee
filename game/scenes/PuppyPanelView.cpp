#include "game/scenes/PuppyPanelView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/IdleMotion.h"
#include "game/scenes/MainSceneLayout.h"
#include "game/scenes/MainSceneNames.h"
#include "game/scenes/MainSceneTerms.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

void PuppyNameTag::Update(float) {
    // The save may arrive after the panel is built, so every link in the chain is checked each
    // frame until a name can be read.
    if (!gameData || !label || !gameData->jsonPlayerData) return;
    const auto& puppies = gameData->jsonPlayerData->PlayerPuppies;
    if (!puppies || puppies->empty()) return;
    const auto& name = puppies->front().puppyName;
    // Once the name is on the label this returns early, yet a later rename still gets through. An
    // empty name also stops here, leaving the label as it was.
    if (!name || name->empty() || label->Text() == *name) return;
    // The localized caption drives the same label, so it is switched off before the name takes its
    // place.
    if (caption) caption->SetEnabled(false);
    label->SetText(*name);
}

DropPanelEventHandler* BuildPuppyPanel(engine::SceneObject* band, GameData& gameData) {
    PanelLook cardLook = PanelLook::Card();
    cardLook.radius = 48;
    engine::Image* card =
        MakePanel(band, MainSceneNames::kPuppyPanel, {0, 0.5f}, MainSceneLayout::kPuppyPanelAt,
                  MainSceneLayout::kPuppyPanelSize, cardLook);
    engine::SceneObject* panel = &card->Object();
    auto* drop = panel->AddComponent<DropPanelEventHandler>();

    PanelLook avatarLook = PanelLook::Pill(Palette::kBackgroundBlobA.WithAlpha(1.0f));
    avatarLook.outlineWidth = 6;
    avatarLook.outlineColor = Palette::kCard;
    engine::Image* avatar =
        MakePanel(panel, "Avatar", {0, 0.5f}, {22, -14}, {164, 164}, avatarLook);
    avatar->raycastTarget = false;
    engine::Image* puppy =
        MakePicture(&avatar->Object(), "Puppy", "puppy", {0.5f, 0.5f}, {0, -2}, {124, 124});
    auto* rock = puppy->Object().AddComponent<IdleMotion>();
    rock->amount = 5.0f;
    rock->seconds = 1.1f;

    PanelLook tagLook = PanelLook::Pill(Palette::kAccent);
    tagLook.outlineWidth = 4;
    tagLook.outlineColor = Palette::kCard;
    engine::Image* tag = MakePanel(&avatar->Object(), MainSceneNames::kPuppyNameTag, {0.5f, 1.0f},
                                   {0, 26}, {170, 52}, tagLook);
    tag->raycastTarget = false;
    engine::Label* name = MakeLabel(&tag->Object(), "Name", "",
                                    TextStyle::Number().Sized(30).With(Palette::kInkOnColour));
    auto* caption = name->Object().AddComponent<engine::LocalizedText>();
    caption->SetTerm(MainSceneTerms::kPuppyName);
    auto* nameTag = panel->AddComponent<PuppyNameTag>();
    nameTag->gameData = &gameData;
    nameTag->label = name;
    nameTag->caption = caption;

    PanelLook bubbleLook = PanelLook::Inset();
    bubbleLook.radius = 36;
    engine::Image* bubble = MakePanel(
        panel, "SpeechBubble", {1, 0.5f}, {-22, 0},
        {MainSceneLayout::kPuppyPanelSize.x - 230, MainSceneLayout::kPuppyPanelSize.y - 44},
        bubbleLook);
    bubble->raycastTarget = false;
    TextStyle speech = TextStyle::Body().Sized(30).Aligned(engine::HorizontalAlign::Left);
    engine::Label* hint = MakeLabel(&bubble->Object(), "Hint", "", speech);
    hint->Object().StretchToParent(24, 6, 54, 6);
    hint->Object().AddComponent<engine::LocalizedText>()->SetTerm(MainSceneTerms::kPuppyHint);
    MakePicture(&bubble->Object(), "Paw", "paw", {1, 1}, {-10, -8}, {48, 48});
    return drop;
}

}  // namespace wagtide
