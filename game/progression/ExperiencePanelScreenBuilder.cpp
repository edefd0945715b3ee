#include "game/progression/ExperiencePanelScreenBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/catalogue/GameData.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/progression/TopBarNames.h"
#include "game/ui/FillBar.h"
#include "game/ui/IdleMotion.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kWindowSize{860, 1000};
constexpr const char* kKeepPlayingTerm = "GENERAL/experience_keep_playing";

engine::Label* LocalizedLabel(SceneObject* parent, const char* name, const char* term,
                              const TextStyle& style) {
    engine::Label* label = MakeLabel(parent, name, "", style);
    label->Object().AddComponent<engine::LocalizedText>()->SetTerm(term);
    return label;
}

void BuildLevelStar(SceneObject* content, ExperienceViewManager& view) {
    SceneObject* glow = MakeChild(content, "Glow", {0.5f, 0}, {0, 0}, {250, 250});
    auto* glowImage = glow->AddComponent<engine::Image>();
    glowImage->SetPicture("sparkle");
    glowImage->SetAlpha(0.45f);
    glowImage->raycastTarget = false;
    auto* pulse = glow->AddComponent<IdleMotion>();
    pulse->kind = IdleMotion::Kind::Pulse;
    pulse->amount = 0.08f;
    pulse->seconds = 1.2f;

    SceneObject* star = MakeChild(content, "LevelStar", {0.5f, 0}, {0, 10}, {230, 230});
    auto* starImage = star->AddComponent<engine::Image>();
    starImage->SetPicture("xp");
    starImage->raycastTarget = false;
    TextStyle levelStyle = TextStyle::Title().Sized(86).With(Palette::kInkOnColour);
    levelStyle.outlineWidth = 6;
    levelStyle.outlineColor = Palette::kWarmLip;
    view.experiencePanelBadge = star;
    view.experiencePanelBadgeLevel = MakeLabel(star, "Level", "0", levelStyle, 0, 12);
}

void BuildProgress(SceneObject* content, ExperienceViewManager& view) {
    const Vec2 barSize{660, 78};
    view.experiencePanelBadgeExperienceBar =
        MakeFillBar(content, "ExperienceBar", {0.5f, 0}, {0, 262}, barSize, Palette::kExperience);
    // The value label sits centred on the bar; the view widens it to its text.
    SceneObject* value =
        MakeChild(content, TopBarNames::kExperienceValue, {0.5f, 0}, {0, 262}, {200, barSize.y});
    auto* label = value->AddComponent<engine::Label>();
    label->raycastTarget = false;
    TextStyle style = TextStyle::Number().Sized(42);
    style.outlineWidth = 4;
    style.outlineColor = Palette::kCard;
    ApplyTextStyle(*label, style);
    view.experiencePanelValueText = label;

    engine::Label* details = MakeLabel(content, "Details", "", TextStyle::Body().Sized(40), 20, 0);
    details->Object().SetAnchors({0, 0}, {1, 0});
    details->Object().SetPivot({0.5f, 0});
    details->Object().SetAnchoredPosition({0, 360});
    details->Object().SetSizeDelta({-40, 130});
    view.experiencePanelDetailsText = details;
}

engine::Image* BuildReward(SceneObject* content) {
    PanelLook cardLook = PanelLook::Inset();
    cardLook.color = Palette::kCard;
    cardLook.outlineWidth = 4;
    cardLook.outlineColor = Palette::kOutline;
    engine::Image* card =
        MakePanel(content, "RewardCard", {0.5f, 0}, {0, 510}, {520, 176}, cardLook);
    card->raycastTarget = false;
    SceneObject* cardObject = &card->Object();
    engine::Label* caption =
        LocalizedLabel(cardObject, "Caption", ProgressionTerms::kLevelUpReward,
                       TextStyle::Heading().Sized(36).Aligned(engine::HorizontalAlign::Left));
    caption->Object().StretchToParent(190, 0, 20, 0);
    MakePicture(cardObject, "Sparkle", "sparkle", {0, 0}, {-22, -22}, {64, 64});
    engine::Image* reward =
        MakePicture(cardObject, TopBarNames::kLevelUpReward, "", {0, 0.5f}, {28, 0}, {136, 136});
    return reward;
}

}  // namespace

void ClaimOrContinue::Update(float) {
    if (claim == nullptr || keepPlaying == nullptr) return;
    const bool offered = claim->ActiveSelf();
    if (keepPlaying->ActiveSelf() == offered) keepPlaying->SetActive(!offered);
}

void ExperiencePopUpOpener::OnEnable() {
    if (rewardPicture && gameData) {
        const auto& rewards = gameData->mergeSettings.LevelUpReward;
        const auto& images = gameData->mergeItemImages;
        const bool known = !rewards.empty() && rewards.front().ItemId >= 0 &&
                           rewards.front().ItemId < static_cast<int>(images.size());
        rewardPicture->SetPicture(known ? images[rewards.front().ItemId] : std::string("gift"));
    }
    if (frame && !frame->Shown()) frame->Show();
}

void BuildExperiencePanel(SceneObject* layer, ExperienceViewManager& view,
                          ExperienceManager& experienceManager, GameData& gameData) {
    PopUpView popUp = MakePopUp(layer, TopBarNames::kExperiencePanel, "", kWindowSize);
    popUp.title->Object().AddComponent<engine::LocalizedText>()->SetTerm(
        ProgressionTerms::kExperiencePanelTitle);
    popUp.close.root->SetName(TopBarNames::kExperiencePanelCloseButton);
    SceneObject* content = popUp.content;

    BuildLevelStar(content, view);
    BuildProgress(content, view);
    engine::Image* reward = BuildReward(content);

    ButtonView claim = MakeButton(content, TopBarNames::kClaimLevelButton, ProgressionTerms::kClaim,
                                  {440, 150}, ButtonKind::Primary, "level_up");
    Place(*claim.root, {0.5f, 1}, {0, -10}, {440, 150});
    claim.label->Object().AddComponent<engine::LocalizedText>()->SetTerm(ProgressionTerms::kClaim);
    ExperienceManager* experience = &experienceManager;
    claim.button->onClick.AddPersistentListener([experience, life = experience->Life()] {
        if (!life.Alive()) return;
        PlayUiSound("level_up");
        experience->ClaimLevelUpReward();
    });
    claim.root->SetActive(false);
    // The call to action: the claim breathes while it waits.
    auto* breathe = claim.root->AddComponent<IdleMotion>();
    breathe->kind = IdleMotion::Kind::Pulse;
    breathe->amount = 0.06f;
    breathe->seconds = 0.9f;

    ButtonView keepPlaying = MakeButton(content, "KeepPlayingButton", kKeepPlayingTerm, {440, 150},
                                        ButtonKind::Secondary);
    Place(*keepPlaying.root, {0.5f, 1}, {0, -10}, {440, 150});
    keepPlaying.label->Object().AddComponent<engine::LocalizedText>()->SetTerm(kKeepPlayingTerm);
    PopUpFrame* frame = popUp.frame;
    keepPlaying.button->onClick.AddPersistentListener([frame, life = frame->Life()] {
        if (life.Alive()) frame->Hide();
    });
    auto* swap = popUp.root->AddComponent<ClaimOrContinue>();
    swap->claim = claim.root;
    swap->keepPlaying = keepPlaying.root;

    // The level-up burst plays above the window.
    SceneObject* burst = MakeFill(popUp.root, "Celebration");
    view.celebrationLayer = burst;

    auto* opener = popUp.root->AddComponent<ExperiencePopUpOpener>();
    opener->frame = popUp.frame;
    opener->gameData = &gameData;
    opener->rewardPicture = reward;

    view.experiencePanelPopUp = popUp.root;
    view.experiencePanelRewardClaimButton = claim.root;
}

}  // namespace wagtide
