#include "game/puppies/PuppyPanelScreenBuilder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/DropPanelEventHandler.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/puppies/PuppyViewBuilder.h"
#include "game/save/JsonPlayerData.h"
#include "game/ui/Palette.h"
#include "game/ui/PressScale.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

void PuppyNameTag::Update(float) {
    if (!gameData || !label || !gameData->jsonPlayerData) return;
    const auto& puppies = gameData->jsonPlayerData->PlayerPuppies;
    if (!puppies || puppies->empty()) return;
    const auto& name = puppies->front().puppyName;
    if (!name || name->empty() || label->Text() == *name) return;
    if (caption) caption->SetEnabled(false);
    label->SetText(*name);
    FitName();
}

// A long name widens the tag towards the thought cloud as far as it stays clear of it, then
// takes a smaller size: the whole name shows, never cut at its ends.
void PuppyNameTag::FitName() {
    engine::SceneObject* tag = label->Object().Parent();
    if (tag == nullptr) return;
    label->SetFontSize(fontSize);
    const float need = label->PreferredWidth() + 2 * padding;
    const float width = std::clamp(need, minWidth, maxWidth);
    tag->SetSizeDelta({width, tag->SizeDelta().y});
    if (need > width) label->SetFontSize(fontSize * (width - 2 * padding) / (need - 2 * padding));
}

void PuppyPanelHint::Update(float) {
    if (!puppy || !hint) return;
    const char* term = puppy->RewardBubbleShown()   ? PuppyTerms::kPanelReady
                       : puppy->ThoughtCloudShown() ? PuppyTerms::kPanelWants
                                                    : PuppyTerms::kPanelIdle;
    if (hint->Term() != term) hint->SetTerm(term);
    if (!label) return;
    const Box& box = term == PuppyTerms::kPanelReady   ? ready
                     : term == PuppyTerms::kPanelWants ? narrow
                                                       : wide;
    label->Object().StretchToParent(box.left, box.top, box.right, box.bottom);
    if (label->FontSize() != box.fontSize) label->SetFontSize(box.fontSize);
}

PuppyPanel BuildPuppyPanel(engine::SceneObject* band, engine::Vec2 at, engine::Vec2 size,
                           GameData& gameData, engine::Random* random) {
    PanelLook cardLook = PanelLook::Card();
    cardLook.radius = 48;
    engine::Image* card = MakePanel(band, PuppyNames::kPuppyPanel, {0, 0.5f}, at, size, cardLook);
    engine::SceneObject* panel = &card->Object();
    PuppyPanel made;
    made.drop = panel->AddComponent<DropPanelEventHandler>();
    made.button = panel->AddComponent<engine::Button>();
    panel->AddComponent<PressScale>();

    // A soft lawn the puppy sits on, on the left of the card.
    PanelLook lawnLook = PanelLook::Flat(Palette::kBackgroundBlobC.WithAlpha(1.0f), 40);
    engine::Image* lawn = MakePanel(panel, "Lawn", {0, 1}, {14, -14}, {236, 92}, lawnLook);
    lawn->raycastTarget = false;

    PuppyViewOptions options;
    options.scale = 0.43f;
    options.button = made.button;
    options.random = random;
    // The cloud sits close to the puppy's head, leaving a column on the right for the hint.
    options.cloudAt = {430, -30};
    options.cloudSize = {420, 330};
    made.puppy = BuildPuppyView(panel, PuppyNames::kBoardPuppy, {0, 1}, {132, -118}, options);

    // The name tag is a tab on the card's top edge, above the thought cloud's wanted item.
    PanelLook tagLook = PanelLook::Pill(Palette::kAccent);
    tagLook.outlineWidth = 4;
    tagLook.outlineColor = Palette::kCard;
    engine::Image* tag =
        MakePanel(panel, PuppyNames::kPuppyNameTag, {1, 0}, {-26, -24}, {200, 56}, tagLook);
    tag->raycastTarget = false;
    engine::Label* name = MakeLabel(&tag->Object(), "Name", "",
                                    TextStyle::Number().Sized(30).With(Palette::kInkOnColour));
    auto* caption = name->Object().AddComponent<engine::LocalizedText>();
    caption->SetTerm(PuppyTerms::kPuppyName);
    auto* nameTag = panel->AddComponent<PuppyNameTag>();
    nameTag->gameData = &gameData;
    nameTag->label = name;
    nameTag->caption = caption;

    TextStyle speech = TextStyle::Body().Sized(30).Aligned(engine::HorizontalAlign::Center);
    speech.color = Palette::kInkSoft;
    engine::Label* hintLabel = MakeLabel(panel, "Hint", "", speech);
    hintLabel->Object().StretchToParent(size.x - 240, 88, 20, 16);
    auto* hint = hintLabel->Object().AddComponent<engine::LocalizedText>();
    hint->SetTerm(PuppyTerms::kPanelIdle);
    auto* follow = panel->AddComponent<PuppyPanelHint>();
    follow->puppy = made.puppy;
    follow->hint = hint;
    follow->label = hintLabel;
    follow->wide = {size.x - 240, 88, 20, 16, 30};
    // Right of the thought cloud and its reward pill (the cloud ends about 407 units from the
    // card's left edge), under the name tag.
    follow->narrow = {size.x - 140, 44, 14, 16, 24};
    // Right of the reward bubble (it ends about 378 units from the card's left edge).
    follow->ready = {size.x - 170, 44, 14, 16, 24};
    MakePicture(panel, "Paw", "paw", {1, 1}, {-14, -10}, {40, 40});
    return made;
}

}  // namespace wagtide
